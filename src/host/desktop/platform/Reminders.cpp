/*
 * Runs each reminder on its own thread, which sleeps until its time and then calls the announcer;
 * the default one runs gdbus as a child process. The list of reminders has no lock and belongs to
 * the calling side. A reminder's thread touches only its atomic waiting flag there.
 */
#include "host/desktop/platform/Reminders.h"

#include <condition_variable>
#include <mutex>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dunmarrow::desktop {
namespace {

/// A string as gdbus reads it.
std::string quote(const std::string& text) {
    std::string quoted = "\"";
    for (const char byte : text) {
        // Quotes and backslashes get a backslash in front, so a"b becomes "a\"b" and cannot end
        // the string early.
        if (byte == '"' || byte == '\\') quoted += '\\';
        quoted += byte;
    }
    return quoted + '"';
}

void runQuietly(std::vector<const char*> command) {
    // The argument list of a spawned program has to end with a null pointer.
    command.push_back(nullptr);
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&redirections, output, "/dev/null", O_WRONLY, 0);
    }
    pid_t child = 0;
    if (posix_spawnp(&child, command[0], &redirections, nullptr, const_cast<char**>(command.data()), environ) == 0) {
        // Collects the child so that it does not stay behind as a zombie. The calling thread is
        // held until the program ends.
        waitpid(child, nullptr, 0);
    }
    posix_spawn_file_actions_destroy(&redirections);
}

/// False when it was woken early.
bool sleepFor(std::chrono::milliseconds time, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // Nothing notifies the condition; only the stop token wakes it before time. wait_for returns
    // the predicate, which is false when the full time has passed, hence the negation.
    return !std::condition_variable_any().wait_for(lock, stop, time, [&] { return stop.stop_requested(); });
}

}  // namespace

void showDesktopNotification(const std::string& text) {
    // After the method: program, replaced id, icon, summary, body, actions, hints and the desktop's own time-out.
    runQuietly({"gdbus", "call", "--session", "--timeout=2", "--dest=org.freedesktop.Notifications",
                "--object-path=/org/freedesktop/Notifications", "--method=org.freedesktop.Notifications.Notify",
                "'Dunmarrow'", "uint32 0", "'dunmarrow'", "'Dunmarrow'", quote(text).c_str(), "@as []", "@a{sv} {}",
                "int32 -1"});
}

void Reminders::schedule(const std::string& name, const std::string& text, std::chrono::milliseconds wait) {
    cancel(name);
    // The thread keeps a reference to this element, which holds because a std::list never moves
    // its elements.
    Reminder& reminder = reminders_.emplace_back();
    reminder.name = name;
    reminder.thread = std::jthread([=, this, &reminder](const std::stop_token& stop) {
        if (!sleepFor(wait, stop)) return;
        // Cleared before the announcement, so the name no longer counts as waiting while the text
        // is being shown. The element itself stays in the list until it is cancelled or replaced.
        reminder.waiting = false;
        announce_(text);
    });
}

std::vector<std::string> Reminders::waitingNames() const {
    std::vector<std::string> names;
    for (const Reminder& reminder : reminders_) {
        if (reminder.waiting) names.push_back(reminder.name);
    }
    return names;
}

void Reminders::cancel(const std::string& name) {
    // Removing an element destroys its jthread, which asks it to stop and joins it. A sleeping
    // thread wakes at once, but one that is announcing is waited for, so an announcer must not
    // cancel its own reminder.
    reminders_.remove_if([&](const Reminder& reminder) { return reminder.name == name; });
}

}  // namespace dunmarrow::desktop
