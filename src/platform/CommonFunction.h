/// The bridge to the platform side. An operation calls the method of its own name there; with nobody to answer,
/// it does nothing and gives false, 0 or an empty text.
#pragma once

#include <array>
#include <atomic>
#include <functional>

#include "platform/PlatformSide.h"

namespace dunmarrow {

/// Where an ad goes: its place and size and the screen's far corner in design units, then the frame in pixels.
struct AdGeometry {
    // The fields travel as separate float arguments. One added here must also be added to `append`
    // and to each platform method that takes a place.
    float x = 0, y = 0, width = 0, height = 0;
    float visibleRight = 0, visibleTop = 0;
    float frameWidth = 0, frameHeight = 0;
};

// The values index the callback arrays, and the setters fill those in this order. Another event
// needs a larger `AdCallbacks`, a parameter in both ad setters and native methods of its own.
enum class AdEvent { Ready, Started, Reward, Closed, Failed };

// One object serves the whole process. An operation is typically one line: `__func__` gives its
// name to `tell`, or to `ask` where a result is wanted, and the C++ types of arguments and result
// decide which platform method is looked up. Renaming an operation or changing a parameter's type
// must therefore be matched on the platform side. Otherwise the method is not found, and the
// fallback comes back with no sign of an error.
class CommonFunction {
public:
    using Text = const std::string&;
    using Place = const AdGeometry&;
    using CommonCallback = void (*)(Text key, Text value);
    using NetworkCallback = void (*)(bool connected, Text text);
    using AdCallback = void (*)();

    // Never null.
    static CommonFunction* getInstance();
    /// The host's to call before the launch, and with null before that side goes.
    void setPlatformSide(PlatformSide* side) { side_ = side; }

    // Events. The callbacks run on whichever thread the platform side reports on.
    void setCommonCallback(CommonCallback callback);
    // All networks share these five callbacks: an event does not say which network it came from.
    // Setting them again replaces the former ones.
    void setAdsInterstitialCallback(AdCallback ready, AdCallback started, AdCallback reward, AdCallback closed,
                                    AdCallback failed);
    void setAdsVideoCallback(AdCallback ready, AdCallback started, AdCallback reward, AdCallback closed,
                             AdCallback failed);
    void setNetworkCallback(NetworkCallback callback);
    // These four are for the platform side to call. They take no lock, so a callback may call a
    // setter itself.
    void onCommonCallback(Text key, Text value) const;
    // `event` indexes the array unchecked, so it must be one of the enumerators.
    void onAdsInterstitialEvent(AdEvent event) const;
    void onAdsVideoEvent(AdEvent event) const;
    void onNetworkConnection(bool connected, Text text) const;

    // Session, device and package
    void setAppSession(bool begun) { tell(__func__, begun); }
    // False also when nobody answered; the result does not tell the two apart. The same goes for
    // the other questions that use `ask`.
    bool getAppSession() { return ask<bool>(__func__); }
    // Has no effect, and the platform side is not told.
    void openAppSettings() {}
    bool checkPermissionReadExternal() { return ask<bool>(__func__); }
    void grantPermissionReadExternal() { tell(__func__); }
    bool checkExpansionFiles() { return ask<bool>(__func__); }
    void downloadExpansionFiles() { tell(__func__); }
    std::string getPackageName() { return ask<std::string>(__func__); }
    std::string getPackageVersion() { return ask<std::string>(__func__); }
    std::string getOSVersion() { return ask<std::string>(__func__); }
    std::string getModelName() { return ask<std::string>(__func__); }
    // The number is passed on as it comes, in the platform side's unit.
    int getMemorySize() { return ask<int>(__func__); }
    // Sent under the name `getADID`, since `__func__` is taken inside that method. The platform
    // side needs no `getIDFA`.
    std::string getIDFA() { return getADID(); }
    std::string getADID() { return ask<std::string>(__func__); }
    std::string getCountryCode() { return ask<std::string>(__func__); }
    /// In seconds.
    std::int64_t getCurrentTime() { return ask<std::int64_t>(__func__); }
    // The Java side looks this up as `isAppInstalled` with the signature "(Ljava/lang/String;)Z".
    bool isAppInstalled(Text package) { return ask<bool>(__func__, package); }
    bool isTablet() { return ask<bool>(__func__); }
    void initLoadingIndicator() { tell(__func__); }
    void showLoadingIndicator(Text message) { tell(__func__, message); }
    void hideLoadingIndicator() { tell(__func__); }
    bool isGoogleApiAvailable() { return ask<bool>(__func__); }
    bool isChinaRelease() { return ask<bool>(__func__); }
    void initNetworkTools() { tell(__func__); }
    void checkNetworkConnection(Text url) { tell(__func__, url); }

    // Haptics, which this platform lacks
    void initHapticFeedback() {}
    // The argument is dropped, so any value will do.
    void createHapticFeedbackImpact(int /*style*/) {}
    void generateHapticFeedbackImpact() {}
    void destroyHapticFeedbackImpact() {}
    void createHapticFeedbackNotification() {}
    void generateHapticFeedbackNotification(int /*type*/) {}
    void destroyHapticFeedbackNotification() {}
    void createHapticFeedbackSelection() {}
    void generateHapticFeedbackSelection() {}
    void destroyHapticFeedbackSelection() {}

    // Notifications and tracking
    bool checkNotificationPermission() { return askOr(true, __func__); }
    void grantNotificationPermission() {}
    // True when nobody answers, unlike the questions that use `ask`: a platform side without this
    // method counts as registered.
    bool registerNotification() { return askOr(true, __func__); }
    void unregisterNotification() { tell(__func__); }
    // Minutes and seconds go out as two separate numbers, with no carry and no check for negative
    // ones.
    void scheduleNotification(Text text, Text name, int minutes, int seconds, bool repeats, int badge) {
        tell(__func__, text, name, minutes, seconds, repeats, badge);
    }
    bool isNotificationScheduled(Text name) { return ask<bool>(__func__, name); }
    // The text is not parsed here, so its format is the platform side's affair.
    std::string getScheduledNotifications() { return ask<std::string>(__func__); }
    void cancelNotification(Text name) { tell(__func__, name); }
    void cancelAllNotifications() { tell(__func__); }
    // A fixed answer; the platform side is not asked.
    bool checkAppTrackingPermission() { return true; }
    // The function is neither called nor kept, so nothing may wait for it.
    void grantAppTrackingPermission(const std::function<void(bool)>&) {}
    void setDeepLinkSource(Text source) { tell(__func__, source); }
    void setDeepLinkCampaign(Text campaign) { tell(__func__, campaign); }

    // Share, consent and alerts, answered by the common callbacks "GameShare", "UserConsent" and the alert's tag
    void initGameShare() { tell(__func__); }
    // Four texts in a row look alike to the compiler and to the signature, so a swapped pair would
    // go unnoticed.
    void setGameShareInfo(Text text, Text page, Text hashtag, Text image) {
        tell(__func__, text, page, hashtag, image);
    }
    void showGameShare() { tell(__func__); }
    void showGameShareMail(Text recipient, Text subject, Text body) { tell(__func__, recipient, subject, body); }
    // This and the four below have no effect and lead to no "GameShare" callback.
    void showGameShareTwitter() {}
    void showGameShareFacebook() {}
    void showGameShareLine() {}
    void showGameShareInstagram() {}
    void showGameShareWeibo() {}
    void initUserConsent() { tell(__func__); }
    // The choice is not kept in this class, only passed on.
    void setUserConsent(bool given) { tell(__func__, given); }
    void showUserConsentDialog(Text title, Text message, Text yes, Text no) { tell(__func__, title, message, yes, no); }
    void showAlert(Text tag, Text title, Text message, Text cancel, Text ok, Text page) {
        // The platform's method has another name than this one, so `__func__` would not find it.
        tell("showDialogAds", tag, title, message, cancel, ok, page);
    }

    // Analytics and saved data
    void logEvent(Text name) { tell(__func__, name); }
    // The level goes out as a text, so a platform method that takes a number would not be found.
    void logAchieveLevelEvent(Text level) { tell(__func__, level); }
    // An empty text can mean no data or no answer, so it has to be ruled out before parsing.
    std::string getSavedDataJsonString() { return ask<std::string>(__func__); }

    // Ad networks
    void initAdfurikun() { tell(__func__); }
    // `flag` here, and `force` when showing, are passed on unread: their meaning lies with the
    // platform side.
    void createAdfurikunInterstitial(Text app, bool flag) { tell(__func__, app, flag); }
    bool isAdfurikunInterstitialReady(Text app) { return ask<bool>(__func__, app); }
    // Nothing here checks that the ad was created or is ready; calls go out in the order the game
    // makes them.
    void showAdfurikunInterstitial(Text app, bool force) { tell(__func__, app, force); }
    void createAdfurikunVideo(Text app) { tell(__func__, app); }
    bool isAdfurikunVideoReady() { return ask<bool>(__func__); }
    void showAdfurikunVideo() { tell(__func__); }
    // The place is spread out, so this sends nine arguments: "(Ljava/lang/String;FFFFFFFF)V".
    void createAdfurikunNativeVideo(Text app, Place place) { tell(__func__, app, place); }
    void showAdfurikunNativeVideo() { tell(__func__); }
    void hideAdfurikunNativeVideo() { tell(__func__); }

    void initAdGeneration() { tell(__func__); }
    // The caller picks the `id`, by which the show and hide calls name the banner. With the place
    // spread out, eleven arguments go out.
    void createAdGenerationBanner(int id, Text unit, Place place, bool flag) { tell(__func__, id, unit, place, flag); }
    void showAdGenerationBanner(int id) { tell(__func__, id); }
    // An `id` for which no banner was created is passed on all the same.
    void hideAdGenerationBanner(int id) { tell(__func__, id); }

    void initAdmob() { tell(__func__); }
    void showAdMobTestSuite(Text app) { tell(__func__, app); }
    void createAdmobBanner(int id, Text unit, Place place) { tell(__func__, id, unit, place); }
    void showAdmobBanner(int id) { tell(__func__, id); }
    void hideAdmobBanner(int id) { tell(__func__, id); }
    void createAdmobInterstitial(Text unit, bool flag) { tell(__func__, unit, flag); }
    // Interstitials are asked about by unit, while the question for the video names none.
    bool isAdmobInterstitialReady(Text unit) { return ask<bool>(__func__, unit); }
    void showAdmobInterstitial(Text unit, bool force) { tell(__func__, unit, force); }
    void createAdmobVideo(Text unit) { tell(__func__, unit); }
    bool isAdmobVideoReady() { return ask<bool>(__func__); }
    void showAdmobVideo() { tell(__func__); }
    // Native ads are not supported: this asks for nothing, and the setter below drops its callback
    // without keeping it.
    void createAdmobNative() {}
    void setAdsAdmobNativeCallback(void (*)(Text, Text, Text, Text, Text)) {}

    // Both are texts, so their order is all that tells them apart.
    void initAnyThink(Text appId, Text appKey) { tell(__func__, appId, appKey); }
    void createAnyThinkBanner(int id, Text placement, Place place, bool flag) {
        tell(__func__, id, placement, place, flag);
    }
    void showAnyThinkBanner(int id) { tell(__func__, id); }
    void hideAnyThinkBanner(int id) { tell(__func__, id); }
    void createAnyThinkInterstitial(Text placement, bool flag) { tell(__func__, placement, flag); }
    // Also false if the platform's method throws, so false means no more than not to show the ad
    // now.
    bool isAnyThinkInterstitialReady(Text placement) { return ask<bool>(__func__, placement); }
    void showAnyThinkInterstitial(Text placement, bool force) { tell(__func__, placement, force); }
    void createAnyThinkVideo(Text placement) { tell(__func__, placement); }
    bool isAnyThinkVideoReady() { return ask<bool>(__func__); }
    void showAnyThinkVideo() { tell(__func__); }

    void initAppLovin() { tell(__func__); }
    // Takes no unit, so the signature is an int and eight floats.
    void createAppLovinBanner(int id, Place place) { tell(__func__, id, place); }
    void showAppLovinBanner(int id) { tell(__func__, id); }
    void hideAppLovinBanner(int id) { tell(__func__, id); }
    void createAppLovinInterstitial(bool flag) { tell(__func__, flag); }
    bool isAppLovinInterstitialReady() { return ask<bool>(__func__); }
    void showAppLovinInterstitial(bool force) { tell(__func__, force); }
    void createAppLovinVideo() { tell(__func__); }
    bool isAppLovinVideoReady() { return ask<bool>(__func__); }
    void showAppLovinVideo() { tell(__func__); }

    void initFluct() { tell(__func__); }
    void createFluctInterstitial(Text group, Text unit, bool flag) { tell(__func__, group, unit, flag); }
    // The group is given only on creation; from then on the unit alone names the ad.
    bool isFluctInterstitialReady(Text unit) { return ask<bool>(__func__, unit); }
    void showFluctInterstitial(Text unit, bool force) { tell(__func__, unit, force); }
    void createFluctVideo(Text group, Text unit) { tell(__func__, group, unit); }
    bool isFluctVideoReady() { return ask<bool>(__func__); }
    void showFluctVideo() { tell(__func__); }

    void initImobile(Text publisher, Text medium) { tell(__func__, publisher, medium); }
    // The same `spot` has to be given to all three calls.
    void createImobile(Text spot, bool flag) { tell(__func__, spot, flag); }
    bool isImobileReady(Text spot) { return ask<bool>(__func__, spot); }
    void showImobile(Text spot, bool force) { tell(__func__, spot, force); }

    void initIronSource(Text appKey) { tell(__func__, appKey); }
    void createIronSourceBanner(int id, Text placement, Place place) { tell(__func__, id, placement, place); }
    void showIronSourceBanner(int id) { tell(__func__, id); }
    void hideIronSourceBanner(int id) { tell(__func__, id); }
    void createIronSourceInterstitial() { tell(__func__); }
    // Asked without a placement, which is named only when the ad is shown.
    bool isIronSourceInterstitialReady() { return ask<bool>(__func__); }
    void showIronSourceInterstitial(Text placement, bool force) { tell(__func__, placement, force); }
    void createIronSourceVideo() { tell(__func__); }
    bool isIronSourceVideoReady() { return ask<bool>(__func__); }
    void showIronSourceVideo(Text placement) { tell(__func__, placement); }

    void initMintegral(Text appId, Text apiKey) { tell(__func__, appId, apiKey); }
    void createMintegralBanner(int id, Text placement, Text unit, Place place) {
        tell(__func__, id, placement, unit, place);
    }
    void showMintegralBanner(int id) { tell(__func__, id); }
    void hideMintegralBanner(int id) { tell(__func__, id); }
    // Two pairs go out in one call. The question and the show call name neither, so the choice
    // between them is the platform side's.
    void createMintegralInterstitial(Text placement, Text unit, Text secondPlacement, Text secondUnit, bool flag) {
        tell(__func__, placement, unit, secondPlacement, secondUnit, flag);
    }
    bool isMintegralInterstitialReady() { return ask<bool>(__func__); }
    void showMintegralInterstitial(bool force) { tell(__func__, force); }
    void createMintegralVideo(Text placement, Text unit) { tell(__func__, placement, unit); }
    bool isMintegralVideoReady() { return ask<bool>(__func__); }
    void showMintegralVideo() { tell(__func__); }

    void initNend() { tell(__func__); }
    void createNendInterstitial(Text apiKey, Text spot) { tell(__func__, apiKey, spot); }
    // There is no question here for whether this format is ready, so the game cannot find out
    // beforehand.
    void showNendInterstitial(bool force) { tell(__func__, force); }
    void createNendInterstitialVideo(Text apiKey, Text spot, Text fullboardApikey, Text fullboardSpotid, bool flag) {
        tell(__func__, apiKey, spot, fullboardApikey, fullboardSpotid, flag);
    }
    // Creation takes two spots, while this and the show call name one.
    bool isNendInterstitialVideoReady(Text spot) { return ask<bool>(__func__, spot); }
    void showNendInterstitialVideo(Text spot, bool force) { tell(__func__, spot, force); }
    void createNendFullBoard(Text apiKey, Text spot, bool flag) { tell(__func__, apiKey, spot, flag); }
    bool isNendFullBoardReady(Text spot) { return ask<bool>(__func__, spot); }
    void showNendFullBoard(Text spot, bool force) { tell(__func__, spot, force); }

    void initYomob(Text appId) { tell(__func__, appId); }
    void createYomobBanner(int id, Text unit, Place place) { tell(__func__, id, unit, place); }
    void showYomobBanner(int id) { tell(__func__, id); }
    void hideYomobBanner(int id) { tell(__func__, id); }
    // Both units go out together, and later calls name neither.
    void createYomobInterstitial(Text unit, Text secondUnit, bool flag) { tell(__func__, unit, secondUnit, flag); }
    bool isYomobInterstitialReady() { return ask<bool>(__func__); }
    void showYomobInterstitial(bool force) { tell(__func__, force); }
    void createYomobVideo(Text unit) { tell(__func__, unit); }
    bool isYomobVideoReady() { return ask<bool>(__func__); }
    void showYomobVideo() { tell(__func__); }
    void showYomobTestView() { tell(__func__); }

private:
    using AdCallbacks = std::array<std::atomic<AdCallback>, 5>;

    // The path of each operation that reaches the platform side. `Result` must be one of the
    // alternatives of `PlatformValue`. `method` is a view and not a copy, which holds as
    // `__func__` and the literals passed in last as long as the program.
    template <class Result, class... Arguments>
    Result askOr(Result fallback, std::string_view method, const Arguments&... arguments) {
        // The fallback does double duty: it is the answer when none comes, and its type is the
        // result type that the platform method must have.
        PlatformCall call{method, {}, fallback};
        (append(call, arguments), ...);
        // `send` gives back the fallback's own alternative, so this does not throw.
        return std::get<Result>(send(call));
    }
    template <class Result, class... Arguments>
    Result ask(std::string_view method, const Arguments&... arguments) {
        // `Result{}` is the false, 0 or empty text that callers get without an answer.
        return askOr(Result{}, method, arguments...);
    }
    template <class... Arguments>
    void tell(std::string_view method, const Arguments&... arguments) {
        // A `std::monostate` result asks for a method that returns void. One of the same name that
        // returns a value is not found.
        ask<std::monostate>(method, arguments...);
    }
    // Each argument keeps its C++ type in the variant, so an int and a bool lead to different
    // signatures. Only an `AdGeometry` takes the overload below.
    static void append(PlatformCall& call, PlatformValue argument);
    static void append(PlatformCall& call, Place place);
    // The one place where calls leave for the platform side.
    PlatformValue send(const PlatformCall& call);
    void announce(NativeGroup group, std::string_view setter);

    // Not owned, and neither atomic nor locked, hence the rule that the host sets it before the
    // launch.
    PlatformSide* side_ = nullptr;
    // Atomic because the game sets the callbacks on one thread while the platform side may report
    // on another. Null until set.
    std::atomic<CommonCallback> commonCallback_ = nullptr;
    std::atomic<NetworkCallback> networkCallback_ = nullptr;
    // Indexed by `AdEvent`, each entry null until the setter is called.
    AdCallbacks interstitialCallbacks_{};
    AdCallbacks videoCallbacks_{};
};

// A reference, as there is no null to check for.
inline CommonFunction& bridge() {
    return *CommonFunction::getInstance();
}

}  // namespace dunmarrow
