/*
 * Starts child processes by fork, either to run a function in a copy of the test or to become
 * another program, and collects their exit status. The status is stored once the child has been
 * reaped, and signal, wait and waitAtMost look at it first, so that the id is not used after that.
 */
#include "support/Process.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/TemporaryFolder.h"

namespace dunmarrow {
namespace {

[[noreturn]] void become(const std::vector<std::string>& command, const std::string& output,
                         const std::vector<std::string>& environment) {
    constexpr int notFound = 127;
    // As from a terminal, even when the tests run in a shell's background, which has them ignore SIGINT.
    std::signal(SIGINT, SIG_DFL);
    for (const std::string& setting : environment) {
        // putenv keeps the pointer and makes no copy, so the strings must live on until execvp, as
        // the caller's vector does.
        putenv(const_cast<char*>(setting.c_str()));
    }
    // The copies made by dup2 do not inherit O_CLOEXEC, so the program gets the file as its two
    // outputs and not as a third descriptor.
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) {
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    // execvp finds the end of the arguments by this null pointer.
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    // Reached only when execvp fails. Standard error already goes to the output file, so the
    // reason is found there.
    std::perror(arguments[0]);
    std::_Exit(notFound);
}

int statusOf(int how) {
    // A child ended by SIGKILL, which is 9, gives 128 + 9 = 137.
    return WIFEXITED(how) ? WEXITSTATUS(how) : 128 + WTERMSIG(how);
}

/// An exception must not carry the child back into the parent's test.
[[noreturn]] void liveAsChild(const std::function<void()>& body) noexcept {
    // The setting outlasts execvp, so it covers a started program as well as a function.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    body();
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace

Process::Process(const std::function<void()>& body) {
    // Text still in a buffer would be copied by fork and printed by both processes.
    std::fflush(nullptr);
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start a process");
    if (id_ == 0) liveAsChild(body);
}

Process::Process(const std::vector<std::string>& command, const std::string& output,
                 const std::vector<std::string>& environment)
    : Process([&] { become(command, output, environment); }) {}

// The wait after the kill reaps the child, which would otherwise stay behind as a zombie.
Process::~Process() {
    signal(SIGKILL);
    wait();
}

void Process::signal(int number) const {
    // Once the child is reaped, the system may give its id to another process, which must not get
    // the signal.
    if (!status_) kill(id_, number);
}

int Process::wait() {
    if (!status_) {
        int how = 0;
        waitpid(id_, &how, 0);
        status_ = statusOf(how);
    }
    return *status_;
}

std::optional<int> Process::waitAtMost(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!status_ && std::chrono::steady_clock::now() < end) {
        int how = 0;
        // With WNOHANG, waitpid gives 0 at once while the child still runs.
        if (waitpid(id_, &how, WNOHANG) == id_) {
            status_ = statusOf(how);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return status_;
}

Outcome runToEnd(const std::vector<std::string>& command) {
    const drive::TemporaryFolder folder;
    const int status = Process(command, folder / "printed").wait();
    return {status, readFile(folder / "printed")};
}

std::string readFile(const std::string& path) {
    std::ostringstream bytes;
    // A file that does not open yields no characters, which leaves the result empty.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace dunmarrow
