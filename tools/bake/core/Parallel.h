/// Calls work(item) for every item, on all cores. If some throw, the earliest item's exception is passed on.
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

template <class Items, class Work>
void forEachInParallel(Items& items, Work work) {
    std::vector<std::exception_ptr> failures(std::size(items));
    std::atomic<std::size_t> next = 0;
    const auto takeItems = [&] {
        for (std::size_t index = next++; index < failures.size(); index = next++) {
            try {
                work(items[index]);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& thread : threads) {
        thread = std::jthread(takeItems);
    }
    threads.clear();
    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace bake
