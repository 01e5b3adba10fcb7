#include "drive/Signals.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace dunmarrow::drive {
namespace {

// Any thread may take the signal. An atomic that needs no lock is safe in a handler.
std::atomic<int> noted = 0;
static_assert(std::atomic<int>::is_always_lock_free);

void note(int number) {
    noted = number;
}

}  // namespace

void noteEndingSignals() {
    for (const int number : {SIGINT, SIGTERM}) {
        struct sigaction before {};
        sigaction(number, nullptr, &before);
        // A shell ignores SIGINT for a job in the background, which Ctrl-C is then not meant for.
        if (before.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = note;
        sigemptyset(&action.sa_mask);
        // No SA_RESTART, so that a read that waits on a pipe or a terminal for a script's next line is cut short.
        sigaction(number, &action, nullptr);
    }
}

bool endingSignalCame() {
    return noted != 0;
}

void endIfSignalled() {
    if (const int number = noted) throw EndingSignal{number};
}

void endAs(const EndingSignal& signal) {
    std::fflush(nullptr);
    std::signal(signal.number, SIG_DFL);
    std::raise(signal.number);
    std::_Exit(128 + signal.number);
}

}  // namespace dunmarrow::drive
