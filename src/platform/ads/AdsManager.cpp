/*
 * Holds the state that the ad networks share and turns the platform side's events into calls on
 * the current listener. A show operation first claims a showing flag through beginVideo or
 * beginInterstitial; the Closed or Failed event later releases it in post. The static event
 * functions differ only in the event and the listener slot they hand to post. The rest fetches
 * small JSON settings over HTTP and keeps them for later use.
 */
#include "platform/ads/AdsManager.h"

#include "engine/services/Http.h"
#include "framework/AudioManager.h"
#include "framework/storage/DataManager.h"
#include "platform/ads/AdsBanner.h"
#include "platform/ads/AdsConfiguration.h"
#include "platform/ads/AdsCrossPromotion.h"
#include "platform/ads/AdsWebView.h"

namespace dunmarrow {
namespace {

constexpr auto KEY_ADS_CROSSPROMOTION_LC = "KEY_ADS_CROSSPROMOTION_LC";
/// The ratios and the reload time are a few numbers in a JSON object.
constexpr std::size_t mostSettingsBytes = 8 * 1024;

}  // namespace

AdsManager* AdsManager::getInstance() {
    static AdsManager instance;
    return &instance;
}

AdsManager::AdsManager() : config_(std::make_unique<AdsConfiguration>()) {
    bridge().setAdsAdmobNativeCallback(nullptr);
    bridge().setAdsInterstitialCallback({}, {}, {}, {}, {});
    bridge().setAdsVideoCallback({}, {}, {}, {}, {});
    launchCounter_ = DataManager::getInstance()->loadData(KEY_ADS_CROSSPROMOTION_LC, -1);
    bridge().setAdsInterstitialCallback(onAdsInterstitialReady, onAdsInterstitialStarted, onAdsInterstitialReward,
                                        onAdsInterstitialClosed, onAdsInterstitialFailed);
    bridge().setAdsVideoCallback(onAdsVideoReady, onAdsVideoStarted, onAdsVideoReward, onAdsVideoClosed,
                                 onAdsVideoFailed);
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them, and deleting through them there would not compile.
AdsManager::~AdsManager() = default;

bool AdsManager::loadConfigFile(const std::string& path) {
    if (!config_->load(path)) return false;
    // Reached only after a successful load, so a failed one leaves the old ratios beside the old
    // configuration.
    interstitialRatios_.byNetwork.clear();
    videoRatios_.byNetwork.clear();
    return true;
}

void AdsManager::setAdsVideoListener(AdsVideoListener* listener) {
    AdsVideoListener::setCurrentListener(listener);
    // A listener that arrives after the video became ready would otherwise have missed the event,
    // so it is raised again. The listener is set first so that it is the current one by then.
    if (listener && isVideoReady()) onAdsVideoReady();
}

void AdsManager::setAdsInterstitialListener(AdsInterstitialListener* listener) {
    AdsInterstitialListener::setCurrentListener(listener);
    if (listener && isInterstitialReady()) onAdsInterstitialReady();
}

void AdsManager::showVideo() {
    // Readiness is asked before the flag is claimed, since a claimed flag stays set until a Closed
    // or Failed event comes.
    if (isVideoReady()) showVideoAnyThink();
}

bool AdsManager::beginVideo() {
    // exchange hands back the old value: the first call finds false, sets true and returns true; a
    // second call while the video shows returns false.
    return !std::exchange(videoShowing_, true);
}

bool AdsManager::beginInterstitial(bool force) {
    // A forced ad passes even while another interstitial counts as showing. An unforced one needs
    // showsUnaskedAds, so with that constant false it is refused here and the flag stays as it
    // was.
    if (!force && (!showsUnaskedAds || interstitialShowing_)) return false;
    interstitialShowing_ = true;
    return true;
}

template <class Listener>
void AdsManager::post(AdEvent event, void (Listener::*slot)()) {
    // Events may come on any thread, so the flags and the sound are touched only inside this
    // posted task.
    postToMainThread([=] {
        constexpr bool ofVideo = std::is_same_v<Listener, AdsVideoListener>;
        bool& showing = ofVideo ? getInstance()->videoShowing_ : getInstance()->interstitialShowing_;
        // The flag is released before the listener is told, so a listener may start the next ad
        // from within its callback.
        if (event == AdEvent::Closed || event == AdEvent::Failed) showing = false;
        if (event == AdEvent::Started) AudioManager::getInstance()->pauseAll();
        if (event == AdEvent::Closed) AudioManager::getInstance()->resumeAll();
        tellListener(slot);
    });
}

void AdsManager::onAdsInterstitialReady() {
    post(AdEvent::Ready, &AdsInterstitialListener::onAdsInterstitialReady);
}

void AdsManager::onAdsInterstitialStarted() {
    post(AdEvent::Started, &AdsInterstitialListener::onAdsInterstitialStarted);
}

void AdsManager::onAdsInterstitialReward() {
    post(AdEvent::Reward, &AdsInterstitialListener::onAdsInterstitialReward);
}

void AdsManager::onAdsInterstitialClosed() {
    post(AdEvent::Closed, &AdsInterstitialListener::onAdsInterstitialClosed);
}

void AdsManager::onAdsInterstitialFailed() {
    post(AdEvent::Failed, &AdsInterstitialListener::onAdsInterstitialFailed);
}

void AdsManager::onAdsVideoReady() {
    post(AdEvent::Ready, &AdsVideoListener::onAdsVideoReady);
}

void AdsManager::onAdsVideoStarted() {
    post(AdEvent::Started, &AdsVideoListener::onAdsVideoStarted);
}

void AdsManager::onAdsVideoReward() {
    post(AdEvent::Reward, &AdsVideoListener::onAdsVideoReward);
}

void AdsManager::onAdsVideoClosed() {
    post(AdEvent::Closed, &AdsVideoListener::onAdsVideoClosed);
}

void AdsManager::onAdsVideoFailed() {
    post(AdEvent::Failed, &AdsVideoListener::onAdsVideoFailed);
}

void AdsManager::setInterstitialRatio(const std::string& url) {
    if (!showsUnaskedAds) return;
    sendHttp({.url = url, .tag = "InterstitialRatio", .mostBytes = mostSettingsBytes},
             std::bind_front(&AdsManager::onInterstitialRatioHttpRequestCompleted, this));
}

void AdsManager::onInterstitialRatioHttpRequestCompleted(const HttpResponse& response) {
    const auto reply = parseReply(response);
    if (!reply.IsObject()) return;
    for (const char* network : {"adfurikun", "admob", "applovin", "imobile", "mintegral", "nend"}) {
        const Json* ratio = findJson(reply, {network});
        // Anything but an integer is passed over: from {"admob": 30, "nend": "20"} only admob is
        // stored. A network absent from the reply keeps the ratio it had.
        if (ratio && ratio->IsInt()) interstitialRatios_.byNetwork[network] = ratio->GetInt();
    }
    interstitialRatios_.received = true;
}

void AdsManager::setVideoRatio(const std::string& url) {
    if (!showsUnaskedAds) return;
    sendHttp({.url = url, .tag = "VideoRatio", .mostBytes = mostSettingsBytes},
             std::bind_front(&AdsManager::onVideoRatioHttpRequestCompleted, this));
}

void AdsManager::onVideoRatioHttpRequestCompleted(const HttpResponse& response) {
    if (parseReply(response).IsObject()) videoRatios_.received = true;
}

void AdsManager::setVideoAdfurikunNativeReloadTime(const std::string& url) {
    sendHttp({.url = url, .tag = "VideoNativeAdfurikunReloadTime", .mostBytes = mostSettingsBytes},
             std::bind_front(&AdsManager::onVideoAdfurikunNativeReloadTimeHttpRequestCompleted, this));
}

void AdsManager::onVideoAdfurikunNativeReloadTimeHttpRequestCompleted(const HttpResponse& response) {
    constexpr int usualMinutes = 7;
    const auto reply = parseReply(response);
    if (!reply.IsObject()) return;
    // The reply counts in minutes and the field in seconds: 5 becomes 300, and a missing entry
    // gives 7 * 60 = 420. A reply that is no object leaves the present value.
    nativeVideoReloadSeconds_ = 60.0f * findInteger(reply, {"adfuriInterval"}).value_or(usualMinutes);
}

}  // namespace dunmarrow
