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

/// The first child of a process, or 0 while it has none.
pid_t childOf(pid_t process) {
    const std::string id = std::to_string(process);
    pid_t child = 0;
    std::istringstream(readFile("/proc/" + id + "/task/" + id + "/children")) >> child;
    return child;
}

/// Whether a signal waits for the process, which may be stopped.
bool awaits(pid_t process, int signal) {
    std::istringstream status(readFile("/proc/" + std::to_string(process) + "/status"));
    for (std::string line; std::getline(status, line);) {
        // The signals pending for the whole process, one bit each, in hexadecimal.
        if (line.starts_with("ShdPnd:")) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

/// Until the process has used a second of work: far past opening the sound, well into a tour.
void waitUntilWellUnderWay(pid_t process) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (cpuSecondsOf(process) < 1 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

TEST(BenchProcess, ASignalEndsTheWholeGameTourAtOnce) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const drive::TemporaryFolder folder;
        Process bench({DUNMARROW_PROGRAMS "/dunmarrow-bench", "whole-game"}, folder / "printed");
        waitUntilWellUnderWay(bench.id());
        bench.signal(signal);
        EXPECT_EQ(bench.waitAtMost(30), 128 + signal) << strsignal(signal) << '\n' << readFile(folder / "printed");
    }
}

TEST(BenchProcess, ATrialOfAWholeRunEndsWithIt) {
    const drive::TemporaryFolder folder;
    Process bench({DUNMARROW_PROGRAMS "/dunmarrow-bench"}, folder / "printed");
    pid_t trial = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while ((trial = childOf(bench.id())) == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(trial, 0) << readFile(folder / "printed");
    waitUntilWellUnderWay(trial);

    // Held still, so that a short trial cannot end by itself meanwhile.
    ASSERT_EQ(kill(trial, SIGSTOP), 0);
    bench.signal(SIGTERM);
    EXPECT_EQ(bench.waitAtMost(30), 128 + SIGTERM);
    EXPECT_TRUE(awaits(trial, SIGTERM)) << readFile(folder / "printed");
    kill(trial, SIGKILL);
}

}  // namespace
}  // namespace dunmarrow
