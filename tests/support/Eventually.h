/// Waiting, in real time, for another process or thread.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace dunmarrow {

inline bool eventually(const std::function<bool()>& holds) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace dunmarrow
