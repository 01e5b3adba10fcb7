/*
 * The switch lives in enabled_ and in the store, and setEnabled keeps the two in step. Scheduling
 * and listing depend on the switch, whereas cancelling and asking after a single notification
 * reach the bridge regardless.
 */
#include "platform/NotificationManager.h"

#include "engine/services/Store.h"
#include "platform/CommonFunction.h"

namespace dunmarrow {
namespace {

constexpr auto KEY_NOTIF = "KEY_NOTIF";

}  // namespace

NotificationManager* NotificationManager::getInstance() {
    static NotificationManager instance;
    return &instance;
}

NotificationManager::NotificationManager() : enabled_(engine::store().getBool(KEY_NOTIF, true)) {}

bool NotificationManager::setNotification(bool on) {
    // Registration is tried only when switching on, and its failure is stored as off. The cleanup
    // below tests on, not enabled_, so a failed registration cancels nothing.
    setEnabled(on && bridge().registerNotification());
    if (!on) {
        bridge().unregisterNotification();
        cancelAllNotifications();
    }
    return enabled_;
}

bool NotificationManager::getNotification() {
    // Reading can change the stored switch, but only towards off: once permission returns, it
    // takes setNotification(true) to switch on again.
    if (enabled_ && !bridge().checkNotificationPermission()) setEnabled(false);
    return enabled_;
}

void NotificationManager::grantPermission() {
    bridge().grantNotificationPermission();
}

void NotificationManager::scheduleNotification(const std::string& text, const std::string& name, int minutes,
                                               int seconds, bool repeats, int badge) {
    // While the switch is off the request is dropped, not queued, so it has to be made again after
    // switching on.
    if (enabled_) bridge().scheduleNotification(text, name, minutes, seconds, repeats, badge);
}

bool NotificationManager::isNotificationScheduled(const std::string& name) const {
    return bridge().isNotificationScheduled(name);
}

std::string NotificationManager::getScheduledNotifications() const {
    return enabled_ ? bridge().getScheduledNotifications()
                    : "NotificationManager: Notifications is OFF or no permission.";
}

void NotificationManager::cancelNotification(const std::string& name) {
    bridge().cancelNotification(name);
}

void NotificationManager::cancelAllNotifications() {
    bridge().cancelAllNotifications();
}

void NotificationManager::setEnabled(bool enabled) {
    enabled_ = enabled;
    engine::store().setBool(KEY_NOTIF, enabled);
}

}  // namespace dunmarrow
