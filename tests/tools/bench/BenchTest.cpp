#include <chrono>
#include <csignal>
#include <cstring>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "drive/TemporaryFolder.h"
#include "support/Process.h"

namespace dunmarrow {
namespace {

/// Of all its threads so far.
double cpuSecondsOf(pid_t process) {
    std::istringstream fields(readFile("/proc/" + std::to_string(process) + "/stat"));
    // The 14th and 15th fields, in clock ticks; the name in the second has no space.
    std::string skipped;
    for (int field = 1; field < 14; ++field) {
        fields >> skipped;
    }
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

TEST(BenchProcess, ASignalEndsTheWholeGameTourAtOnce) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const drive::TemporaryFolder folder;
        Process bench({DUNMARROW_PROGRAMS "/dunmarrow-bench", "whole-game"}, folder / "printed");
        // A second of its work takes it far past opening the sound, well into the tour.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (cpuSecondsOf(bench.id()) < 1 && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        bench.signal(signal);
        EXPECT_EQ(bench.waitAtMost(30), 128 + signal) << strsignal(signal) << '\n' << readFile(folder / "printed");
    }
}

}  // namespace
}  // namespace dunmarrow
