/// The facade for advertising: its configuration, the full-screen ads, banners, house ads and cross-promotion.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "platform/ads/AdsListeners.h"

namespace engine {
struct HttpResponse;
class WebView;
}  // namespace engine

namespace dunmarrow {

class AdsBanner;
class AdsConfiguration;
class AdsCrossPromotion;
class AdsWebView;
struct AdGeometry;
enum class AdEvent;

class AdsManager {
public:
    /// The name of an ad unit in the configuration.
    using Name = const std::string&;

    static AdsManager* getInstance();

    /// True when the file deciphers to a JSON object. A failure keeps the configuration that was there.
    bool loadConfigFile(const std::string& path);
    /// No ad has to stop in the background, so the manager is never paused.
    void pause() {}
    void resume() {}
    bool isPaused() const { return false; }
    void update(float /*seconds*/, Node*) {}
    bool getHasDialogAds() const { return hasDialogAds_; }
    void setHasDialogAds(bool has) { hasDialogAds_ = has; }

    // Rewarded videos and interstitials
    void setAdsVideoListener(AdsVideoListener* listener);
    AdsVideoListener* getAdsVideoListener() const { return AdsVideoListener::currentListener(); }
    bool isVideoReady() { return isVideoAnyThinkReady(); }
    /// Does nothing, and reports nothing, unless a video is ready and none is showing.
    void showVideo();
    void setAdsInterstitialListener(AdsInterstitialListener* listener);
    bool isInterstitialReady() { return isInterstitialAnyThinkReady("default"); }
    void showInterstitial(bool = false, bool = false) { showInterstitialAnyThink("default", false); }
    bool isInterrupting() const { return interstitialShowing_ || videoShowing_; }
    void setInterstitialRatio(const std::string& url);
    void setVideoRatio(const std::string& url);

    // The platform side's events, on any thread
    static void onAdsInterstitialReady();
    static void onAdsInterstitialStarted();
    static void onAdsInterstitialReward();
    static void onAdsInterstitialClosed();
    static void onAdsInterstitialFailed();
    static void onAdsVideoReady();
    static void onAdsVideoStarted();
    static void onAdsVideoReward();
    static void onAdsVideoClosed();
    static void onAdsVideoFailed();
    static void onAdsAdmobNativeRecevied(Name, Name, Name, Name, Name) {}

    // Banners and house ads. Without `lasting` they only step aside, and come back if they were showing.
    void showBanner(int id);
    void showBanner(bool lasting);
    void hideBanner(int id);
    void hideBanner(bool lasting);
    void initMoreApp();
    void showMoreApp(Node* parent);
    void hideMoreApp();
    void initWebViewIcon();
    void showWebViewIcon(Node* parent, Vec2 position);
    void hideWebViewIcon();
    void createWebViewAds(int id, const std::string& url, Size size, Vec2 position);
    void showWebViewAds(Node* parent, Vec2 position, bool lasting);
    void showWebViewAds(int id, Node* parent, Vec2 position, bool lasting);
    void hideWebViewAds(bool lasting);
    void hideWebViewAds(int id);
    bool isWebViewAdsVisible(int id) const;

    // Cross-promotion
    void initCrossPromotionAd();
    void createCrossPromotionAd(const std::string& url);
    void onCrossPromotionAdsHttpRequestCompleted(const HttpResponse& response);
    void showCrossPromotionAd() {}
    void hideCrossPromotionAd() {}

    // The networks, of which the game uses the first. An operation whose id is not configured does nothing.
    void initAnyThink();
    void createBannerAnyThink(int id, Name name, const AdGeometry& place, bool flag);
    void createInterstitialAnyThink(Name name, bool flag);
    bool isInterstitialAnyThinkReady(Name name);
    void showInterstitialAnyThink(Name name, bool force);
    void createVideoAnyThink(Name name);
    bool isVideoAnyThinkReady();
    void showVideoAnyThink();

    void initAdfurikun();
    void createInterstitialAdfurikun(Name name, bool flag);
    bool isInterstitialAdfurikunReady(Name name);
    void showInterstitialAdfurikun(Name name, bool force);
    void createVideoAdfurikun(Name name);
    bool isVideoAdfurikunReady();
    void showVideoAdfurikun();
    void createVideoAdfurikunNative(Name name, const AdGeometry& place);
    void showVideoAdfurikunNative();
    void hideVideoAdfurikunNative();
    void setVideoAdfurikunNativeReloadTime(const std::string& url);
    float getVideoAdfurikunNativeReloadTime() const { return nativeVideoReloadSeconds_; }

    void initAdGeneration();
    void createBannerAdGeneration(int id, Name name, const AdGeometry& place, bool flag);

    void initAdmob();
    void createBannerAdmob(int id, Name name, const AdGeometry& place);
    void createInterstitialAdmob(Name name, bool flag);
    bool isInterstitialAdmobReady(Name name);
    void showInterstitialAdmob(Name name, bool force);
    void createVideoAdmob(Name name);
    bool isVideoAdmobReady();
    void showVideoAdmob();

    void initFluct();
    void createInterstitialFluct(Name name, bool flag);
    bool isInterstitialFluctReady(Name name);
    void showInterstitialFluct(Name name, bool force);
    void createVideoFluct(Name name);
    bool isVideoFluctReady();
    void showVideoFluct();

    void initImobile();
    void createInterstitialImobile(Name name, bool flag);
    bool isInterstitialImobileReady(Name name);
    void showInterstitialImobile(Name name, bool force);

    void initIronSource();
    void createBannerIronSource(int id, Name name, const AdGeometry& place);
    void createInterstitialIronSource();
    bool isInterstitialIronSourceReady();
    void showInterstitialIronSource(Name name, bool force);
    void createVideoIronSource();
    bool isVideoIronSourceReady();
    void showVideoIronSource(Name name);

    void initMintegral();
    void createBannerMintegral(int id, Name name, const AdGeometry& place);
    void createInterstitialMintegral(Name name, Name secondName, bool flag);
    bool isInterstitialMintegralReady();
    void showInterstitialMintegral(bool force);
    void createVideoMintegral(Name name);
    bool isVideoMintegralReady();
    void showVideoMintegral();

    void initNend();
    void createInterstitialNend(Name name);
    void showInterstitialNend(bool force);
    void createInterstitialVideoNend(Name name, bool flag);
    bool isInterstitialVideoNendReady(Name name);
    void showInterstitialVideoNend(Name name, bool force);
    void createFullBoardNend(Name name, bool flag);
    bool isFullBoardNendReady(Name name);
    void showFullBoardNend(Name name, bool force);

private:
    /// The game shows no ad that the player did not ask for: no banner, house ad, pop-up or unforced interstitial.
    static constexpr bool showsUnaskedAds = false;

    /// Each network's share of the ads of one kind, as the ad server wants it.
    struct Ratios {
        bool received = false;
        std::map<std::string, int> byNetwork;
    };

    AdsManager();
    ~AdsManager();
    /// Carries an event to the main thread, where it may pause or resume the sound and then reaches the listener.
    template <class Listener>
    static void post(AdEvent event, void (Listener::*slot)());
    /// Whether the ad may be shown now; if so, it counts as showing until it is closed or has failed.
    bool beginVideo();
    bool beginInterstitial(bool force);
    void onInterstitialRatioHttpRequestCompleted(const HttpResponse& response);
    void onVideoRatioHttpRequestCompleted(const HttpResponse& response);
    void onVideoAdfurikunNativeReloadTimeHttpRequestCompleted(const HttpResponse& response);

    std::unique_ptr<AdsConfiguration> config_;
    bool hasDialogAds_ = false;
    bool interstitialShowing_ = false;
    bool videoShowing_ = false;
    Ratios interstitialRatios_;
    Ratios videoRatios_;
    float nativeVideoReloadSeconds_ = 60;

    std::vector<std::unique_ptr<AdsBanner>> banners_;
    std::vector<std::unique_ptr<AdsWebView>> webViewAds_;
    Ref<WebView> moreApps_;
    Ref<WebView> icon_;
    std::unique_ptr<AdsCrossPromotion> crossPromotion_;
    /// Picks the promoted app; 0 means no more pop-ups in this run.
    int launchCounter_;
};

}  // namespace dunmarrow
