/// How a run ends on SIGINT and SIGTERM without leaving its folders behind: the signal is only noted, and the session's
/// steps and its script's lines turn it into an exception, so that every destructor runs before the process ends as the
/// signal would have.
#pragma once

namespace dunmarrow::drive {

/// Apart from std::runtime_error, so that neither a script nor a trial takes it for a failure.
struct EndingSignal {
    int number;
};

/// From here on SIGINT and SIGTERM are only noted, unless they were ignored already.
void noteEndingSignals();
bool endingSignalCame();
/// Throws `EndingSignal` once one has come.
void endIfSignalled();
/// With the status that the signal would have given. What was printed so far is kept.
[[noreturn]] void endAs(const EndingSignal& signal);

}  // namespace dunmarrow::drive
