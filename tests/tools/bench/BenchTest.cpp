#include <chrono>
#include <csignal>
#include <cstring>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "support/ProgramTest.h"

namespace dunmarrow {
namespace {

using testing::IsEmpty;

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

/// The orphans of the test's children become its own.
class BenchProcess : public ProgramTest {
protected:
    BenchProcess() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

    const std::string bench = DUNMARROW_PROGRAMS "/dunmarrow-bench";
};

/// Its first child, once it has one.
pid_t firstChildOf(pid_t process) {
    pid_t child = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while ((child = childOf(process)) == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return child;
}

TEST_F(BenchProcess, ASignalEndsTheWholeGameTourAtOnce) {
    for (const int signal : {SIGTERM, SIGINT}) {
        Process trial = start({bench, "whole-game"});
        waitUntilWellUnderWay(trial.id());
        trial.signal(signal);
        EXPECT_EQ(trial.waitAtMost(30), 128 + signal) << strsignal(signal) << '\n' << printed();
        EXPECT_THAT(leftovers(), IsEmpty()) << strsignal(signal);
    }
}

TEST_F(BenchProcess, ATrialOfAWholeRunEndsWithIt) {
    Process run = start({bench});
    const pid_t trialId = firstChildOf(run.id());
    ASSERT_NE(trialId, 0) << printed();
    Process trial(trialId);
    waitUntilWellUnderWay(trialId);

    // Held still, so that a short trial cannot end by itself meanwhile.
    ASSERT_EQ(kill(trialId, SIGSTOP), 0);
    run.signal(SIGTERM);
    EXPECT_EQ(run.waitAtMost(30), 128 + SIGTERM);
    EXPECT_TRUE(awaits(trialId, SIGTERM)) << printed();
    trial.signal(SIGCONT);
    EXPECT_EQ(trial.waitAtMost(30), 128 + SIGTERM) << printed();
    EXPECT_THAT(leftovers(), IsEmpty());
}

TEST_F(BenchProcess, ATrialOfARunThatHasEndedAlreadyEndsAtOnce) {
    // As when the run ends before its trial has asked to end with it: the trial's parent is no longer the run.
    Process trial = start({bench, "whole-game"}, {"DUNMARROW_BENCH_RUN=1"});
    EXPECT_EQ(trial.waitAtMost(30), 128 + SIGTERM) << printed();
    EXPECT_THAT(leftovers(), IsEmpty());
}

TEST_F(BenchProcess, ATrialStartedByHandOutlivesTheShellThatStartedIt) {
    Process shell = start({"sh", "-c", "\"$0\" whole-game & wait", bench});
    const pid_t trialId = firstChildOf(shell.id());
    ASSERT_NE(trialId, 0) << printed();
    Process trial(trialId);
    waitUntilWellUnderWay(trialId);

    shell.signal(SIGKILL);
    shell.wait();
    // A trial of a whole run would now be ending.
    EXPECT_EQ(trial.waitAtMost(2), std::nullopt) << printed();
    trial.signal(SIGTERM);
    EXPECT_EQ(trial.waitAtMost(30), 128 + SIGTERM) << printed();
    EXPECT_THAT(leftovers(), IsEmpty());
}

}  // namespace
}  // namespace dunmarrow
