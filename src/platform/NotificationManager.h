/// The switch for local notifications, and the way to schedule and cancel them.
#pragma once

#include <string>

namespace dunmarrow {

class NotificationManager {
public:
    static NotificationManager* getInstance();

    /// Both answer whether notifications are on afterwards, which needs the platform's permission too.
    bool setNotification(bool on);
    bool getNotification();
    void grantPermission();

    void scheduleNotification(const std::string& text, const std::string& name, int minutes, int seconds,
                              bool repeats = false, int badge = 0);
    bool isNotificationScheduled(const std::string& name) const;
    std::string getScheduledNotifications() const;
    void cancelNotification(const std::string& name);
    void cancelAllNotifications();

private:
    NotificationManager();
    void setEnabled(bool enabled);

    bool enabled_;
};

}  // namespace dunmarrow
