/// Notifications that wait for their time on threads of their own, since no frame runs while the game is minimised.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <string>
#include <thread>
#include <vector>

namespace dunmarrow::desktop {

/// Asks the desktop's notification service to show the text. Where there is none, nothing happens.
void showDesktopNotification(const std::string& text);

class Reminders {
public:
    /// Called on a reminder's thread.
    using Announcer = std::function<void(const std::string& text)>;

    explicit Reminders(Announcer announce) : announce_(std::move(announce)) {}

    /// Replaces the reminder of that name.
    void schedule(const std::string& name, const std::string& text, std::chrono::milliseconds wait);
    std::vector<std::string> waitingNames() const;
    void cancel(const std::string& name);
    void cancelAll() { reminders_.clear(); }

private:
    struct Reminder {
        std::string name;
        std::atomic<bool> waiting = true;
        std::jthread thread;
    };

    Announcer announce_;
    std::list<Reminder> reminders_;
};

}  // namespace dunmarrow::desktop
