#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Figures.h"
#include "bench/Trials.h"
#include "drive/Signals.h"

namespace dunmarrow::bench {
namespace {

/// The process id of a whole run, for its trials.
constexpr auto runVariable = "DUNMARROW_BENCH_RUN";

struct Trial {
    const char* name;
    void (*run)();
};

constexpr Trial trials[]{
    {"engine", engineAlone},   {"launch", launchAndMinimise}, {"busy-board", busyBoard},
    {"new-player", newPlayer}, {"whole-game", wholeGame},     {"installed", installedSize},
};

bool passes(const Trial& trial) {
    double load = 0;
    getloadavg(&load, 1);
    std::printf("\n%s (load average %.1f)\n", trial.name, load);
    try {
        trial.run();
        return budgetsWereKept();
    } catch (const std::runtime_error& failure) {
        std::fprintf(stderr, "dunmarrow-bench: %s: %s\n", trial.name, failure.what());
        return false;
    }
}

bool passesInOwnProcess(const Trial& trial) {
    const char* command[]{"dunmarrow-bench", trial.name, nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(command), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

bool allPass() {
    setenv(runVariable, std::to_string(getpid()).c_str(), 1);
    const auto passed = std::ranges::count_if(trials, passesInOwnProcess);
    const bool all = passed == std::ssize(trials);
    std::puts(all ? "\nEvery budget is kept." : "\nNot every budget is kept.");
    return all;
}

/// A trial of a whole run ends with it; its parent only waits, and would leave it playing on alone. A trial that was
/// started by hand outlives its shell, as any other program does.
void endWithTheWholeRun() {
    const char* run = std::getenv(runVariable);
    if (!run) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Had the run ended before the prctl, no signal would come.
    if (getppid() != std::stoi(run)) std::raise(SIGTERM);
}

void printUsage() {
    std::puts("dunmarrow-bench [TRIAL]\nMeasures the game against its budgets, in one trial or in all:");
    for (const Trial& trial : trials) {
        std::printf("  %s\n", trial.name);
    }
}

}  // namespace
}  // namespace dunmarrow::bench

int main(int argc, char** argv) {
    using namespace dunmarrow::bench;
    using namespace dunmarrow::drive;
    // The figures are to depend on neither the display, the sound card nor the user's country.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LANG", "en", 1);
    unsetenv("LANGUAGE");
    // A trial ends on SIGINT and SIGTERM by itself. SDL would turn them into a quit event, which a tour never reads.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);

    if (argc == 1) return allPass() ? EXIT_SUCCESS : EXIT_FAILURE;
    const std::string_view wanted = argv[1];
    for (const Trial& trial : trials) {
        if (trial.name != wanted) continue;
        endWithTheWholeRun();
        noteEndingSignals();
        try {
            return passes(trial) ? EXIT_SUCCESS : EXIT_FAILURE;
        } catch (const EndingSignal& signal) {
            endAs(signal);
        }
    }
    printUsage();
    return wanted == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
}
