/// The bridge's platform side on a Linux desktop. It has no ad network: those methods are missing, and so no ad is
/// ever ready.
#pragma once

#include <functional>
#include <map>

#include "host/desktop/platform/Reminders.h"
#include "platform/PlatformSide.h"

namespace dunmarrow::desktop {

class DesktopPlatform : public PlatformSide {
public:
    /// Needs the engine. While it lives, it is the platform side and supplies the games services.
    explicit DesktopPlatform(Reminders::Announcer announce = showDesktopNotification);
    ~DesktopPlatform() override;

    std::optional<PlatformValue> call(const PlatformCall& call) override;
    bool registerNatives(NativeGroup) override { return true; }

private:
    using Method = std::function<PlatformValue(const std::vector<PlatformValue>& arguments)>;

    /// The function's parameters say which arguments the method takes.
    template <class Function>
    void offer(std::string_view name, Function function);
    void offerDeviceFacts();
    void offerDialogs();
    void offerReminders();

    std::map<std::string_view, Method> methods_;
    Reminders reminders_;
    bool sessionMarked_ = false;
    std::string sharedImage_;
};

}  // namespace dunmarrow::desktop
