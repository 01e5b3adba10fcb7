/// A child process, which is killed if it is still running when this goes or when the test's process dies.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace dunmarrow {

class Process {
public:
    /// A copy of this process that runs `body` and ends with status 0.
    explicit Process(const std::function<void()>& body);
    /// A program, with all that it prints going to the file `output`. The `environment`'s settings, each as
    /// NAME=VALUE, are added to this process's.
    Process(const std::vector<std::string>& command, const std::string& output,
            const std::vector<std::string>& environment = {});
    /// A child that this process did not start: an orphan that it took in as a subreaper. It is killed when this goes,
    /// though not when the test's process dies.
    explicit Process(pid_t adopted) : id_(adopted) {}
    Process(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }
    void signal(int number) const;
    /// The exit status, or 128 plus the signal that ended it.
    int wait();
    /// As `wait`, or nothing when the process still runs after that many seconds.
    std::optional<int> waitAtMost(double seconds);

private:
    pid_t id_;
    std::optional<int> status_;
};

struct Outcome {
    int status;
    /// Both standard output and standard error.
    std::string printed;
};

Outcome runToEnd(const std::vector<std::string>& command);

/// Empty when there is no such file.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

}  // namespace dunmarrow
