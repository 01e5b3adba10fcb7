/*
 * Answers the calls that the game makes through the bridge by looking up the method's name in a
 * table of typed functions. The constructor fills that table before it registers with the bridge,
 * and the destructor takes the registration back first. Results return in one of two ways: facts
 * at once as a value, dialog answers later through the bridge's common callback. Shared state is
 * small: the session mark, the image to share and the reminders.
 */
#include "host/desktop/platform/DesktopPlatform.h"

#include <algorithm>
#include <filesystem>

#include <sys/utsname.h>
#include <unistd.h>

#include "BuildSettings.h"
#include "engine/core/Clock.h"
#include "engine/services/Device.h"
#include "engine/services/Files.h"
#include "engine/services/Store.h"
#include "framework/TimeManager.h"
#include "framework/ui/Ui.h"
#include "host/desktop/platform/Dialog.h"
#include "host/desktop/platform/LocalGamesServices.h"
#include "platform/CommonFunction.h"
#include "platform/Json.h"
#include "platform/Url.h"
#include "platform/plugins/Plugins.h"

namespace dunmarrow::desktop {
namespace {

using Text = const std::string&;

// The parameter types of the function drive the conversion: argument i is taken out as the decayed
// type of parameter i, so setAppSession reads a bool from argument 0. Types must match exactly,
// since std::get throws on another type, and at() throws when there are too few arguments. Extra
// ones are ignored.
template <class Result, class... Parameters>
PlatformValue callWith(const std::function<Result(Parameters...)>& function,
                       const std::vector<PlatformValue>& arguments) {
    const auto invoke = [&]<std::size_t... i>(std::index_sequence<i...>) {
        return function(std::get<std::decay_t<Parameters>>(arguments.at(i))...);
    };
    if constexpr (std::is_void_v<Result>) {
        invoke(std::index_sequence_for<Parameters...>());
        // A method without a result still gives an empty value, which call() keeps apart from the
        // nullopt of an unknown method.
        return {};
    } else {
        return invoke(std::index_sequence_for<Parameters...>());
    }
}

utsname describeSystem() {
    // Zeroed first, so that the fields are empty strings if uname fails.
    utsname system{};
    uname(&system);
    return system;
}

int memoryInMegabytes() {
    // The product is in bytes and is taken before the shift: 2097152 pages of 4096 bytes are
    // 8589934592, and shifted by 20 that is 8192.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20);
}

void answer(Text key, bool yes) {
    bridge().onCommonCallback(key, yes ? "1" : "0");
}

void openOrApologise(Text url) {
    if (!openUrl(url)) showMessage(localized("TEXT_NOTICE"), localized("LINK_FAILED"));
}

void askForConsent(Text title, Text message, Text yes, Text no) {
    const bool logsIn = !std::string_view(settings::logInHost).empty();
    const std::string whatIsSent = localized(logsIn ? "CONSENT_LOG_IN_SENT" : "CONSENT_NOTHING_SENT");
    showDialog({title, message + "\n\n" + whatIsSent, yes, no, std::bind_front(answer, "UserConsent")});
}

void showAlert(Text tag, Text title, Text message, Text cancel, Text ok, Text page) {
    // An alert with a choice offers its page, so without a page it has nothing to offer.
    if (!cancel.empty() && page.empty()) return;
    // The lambda copies the strings, because the references are gone by the time the player
    // answers. The page opens only on yes and only for a web address, but the answer is reported
    // either way.
    showDialog({title, message, ok, cancel, [=](bool yes) {
                    if (yes && isWebUrl(page)) openOrApologise(page);
                    answer(tag, yes);
                }});
}

void writeMail(Text recipient, Text subject, Text body) {
    if (recipient.empty()) return showMessage(localized("TEXT_NOTICE"), localized("NO_SUPPORT_ADDRESS"));
    const std::size_t at = recipient.rfind('@');
    // The two halves are encoded apart so that the @ between them stays as it is. Without one,
    // rfind gives npos, the domain is empty and the later substr(0, at) takes the whole recipient.
    const std::string domain = at == std::string::npos ? "" : '@' + percentEncode(recipient.substr(at + 1));
    openOrApologise(format("mailto:%s%s?subject=%s&body=%s", percentEncode(recipient.substr(0, at)), domain,
                           percentEncode(subject), percentEncode(body)));
}

/// The game captures every screenshot into one file, so each is copied to a name of its own.
void keepScreenshot(Text image) {
    namespace fs = std::filesystem;
    const std::tm now = localCalendar(unixTime());
    // The name comes from the time stamp, so a second share with the same stamp overwrites the
    // first.
    const fs::path kept = files().writablePath(format("screenshots/%lld.png", TimeManager::loadSmartTime(&now).stamp));
    // With an error code these calls report failure instead of throwing. A folder that exists
    // already is no error, and one that cannot be made shows up as a failed copy below.
    std::error_code error;
    fs::create_directory(kept.parent_path(), error);
    const bool saved =
        fs::copy_file(files().find(image).value_or(""), kept, fs::copy_options::overwrite_existing, error);
    showMessage(localized("SHARE_TITLE"),
                saved ? format(localized("SHARE_SAVED"), kept.string()) : localized("SHARE_FAILED"));
    answer("GameShare", saved);
}

}  // namespace

DesktopPlatform::DesktopPlatform(Reminders::Announcer announce) : reminders_(std::move(announce)) {
    offerDeviceFacts();
    offerDialogs();
    offerReminders();
    // Registered only now that the table is complete, as calls may come from here on.
    bridge().setPlatformSide(this);
    plugins().gamesServices = std::make_unique<LocalGamesServices>(files().writablePath("games-services.json"));
}

DesktopPlatform::~DesktopPlatform() {
    // The bridge lets go first, so that no call reaches an object whose members are being
    // destroyed.
    bridge().setPlatformSide(nullptr);
    plugins() = {};
}

std::optional<PlatformValue> DesktopPlatform::call(const PlatformCall& call) {
    const auto method = methods_.find(call.method);
    // Nullopt tells the caller that this platform has no such method.
    if (method == methods_.end()) return std::nullopt;
    return method->second(call.arguments);
}

// std::function deduces the signature, so a plain function or a lambda with spelled-out parameter
// types works, but a generic lambda does not. The table keeps only a view of the name, which must
// therefore outlive it, as the literals passed below do. Offering a name twice replaces the first
// function.
template <class Function>
void DesktopPlatform::offer(std::string_view name, Function function) {
    methods_[name] = [typed = std::function(function)](const auto& arguments) { return callWith(typed, arguments); };
}

void DesktopPlatform::offerDeviceFacts() {
    offer("getAppSession", [this] { return sessionMarked_; });
    offer("setAppSession", [this](bool marked) { sessionMarked_ = marked; });
    offer("getPackageName", [] { return settings::packageName; });
    offer("getPackageVersion", [] { return settings::version; });
    // Copied into a string, since the structure that holds the characters is a temporary.
    offer("getOSVersion", [] { return std::string(describeSystem().release); });
    offer("getModelName", [] { return std::string("Linux ") + describeSystem().machine; });
    offer("getMemorySize", memoryInMegabytes);
    offer("getCountryCode", deviceCountry);
    offer("getCurrentTime", unixTime);
    offer("getSavedDataJsonString", [] { return toJson(store().values()); });
}

void DesktopPlatform::offerDialogs() {
    offer("showUserConsentDialog", askForConsent);
    offer("showDialogAds", showAlert);
    offer("showGameShareMail", writeMail);
    // Only the image is kept, for the showGameShare that follows without arguments. The other
    // three must still be passed, and as strings.
    offer("setGameShareInfo", [this](Text, Text, Text, Text image) { sharedImage_ = image; });
    offer("showGameShare", [this] { keepScreenshot(sharedImage_); });
}

void DesktopPlatform::offerReminders() {
    // The bridge passes the text before the name, while schedule() takes the name first. The two
    // times add up: 2 minutes and 30 seconds wait 150 seconds.
    offer("scheduleNotification", [this](Text text, Text name, int minutes, int seconds) {
        reminders_.schedule(name, text, std::chrono::minutes(minutes) + std::chrono::seconds(seconds));
    });
    offer("isNotificationScheduled",
          [this](Text name) { return std::ranges::count(reminders_.waitingNames(), name) > 0; });
    // Each name ends with a line break, the last one too, and the result is empty when nothing
    // waits.
    offer("getScheduledNotifications", [this] {
        std::string lines;
        for (Text name : reminders_.waitingNames()) {
            lines += name + '\n';
        }
        return lines;
    });
    offer("cancelNotification", [this](Text name) { reminders_.cancel(name); });
    offer("cancelAllNotifications", [this] { reminders_.cancelAll(); });
}

}  // namespace dunmarrow::desktop
