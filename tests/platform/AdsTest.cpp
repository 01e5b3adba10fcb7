/*
 * Feeds the ad manager an encrypted configuration and compares, call by call, what it then asks of
 * the platform. `answers` sets what the platform replies, report() plays the platform's ad events
 * back into the game, and `host` notes links opened and requests sent. takeCalls() hands over the
 * calls noted so far, so the lists compared are exact in order and number. The manager is a
 * singleton, so state set by one step of a test carries on to the next.
 */
#include "BuildSettings.h"
#include "framework/Game.h"
#include "framework/storage/DataEncryptor.h"
#include "platform/ads/AdsBanner.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/AdsWebView.h"
#include "support/BridgeTest.h"

namespace dunmarrow {
namespace {

// The unitid of fluct's "half" is a number while that of "whole" is a string.
// AnOperationNeedsAllOfItsIds relies on "half" therefore counting as having no id.
constexpr auto configuration = R"({"android": {
    "anythink": {"appid": "A", "appkey": "K", "interstitials": {"default": {"placement": "I"}},
                 "videos": {"default": {"placement": "V"}}, "banners": {"banner": {"placement": "B"}}},
    "fluct": {"interstitials": {"whole": {"groupid": "G", "unitid": "U"}, "half": {"groupid": "G", "unitid": 7}}},
    "nend": {"interstitials": {"default": {"apikey": "N", "spotid": "S"}}}}})";

struct Viewer : AdsVideoListener {
    void onAdsVideoReady() override { heard += "ready;"; }
    void onAdsVideoReward() override { heard += "reward;"; }
    void onAdsVideoClosed() override { heard += "closed;"; }

    // One string for all callbacks shows their order as well as their number.
    std::string heard;
};

class Ads : public BridgeTest {
protected:
    // The file has to exist before it is loaded. The calls made during start-up are dropped at the
    // end, so that a test compares only what it causes itself.
    Ads() {
        writeConfiguration(configuration);
        ads.loadConfigFile("config/config_ad.json");
        Game::getInstance()->initInstance();
        takeCalls();
    }
    // This replaces the file alone; the manager takes up the new text at the next
    // loadConfigFile().
    void writeConfiguration(const std::string& json) {
        addFile("config/config_ad.json", DataEncryptor::encrypt(json, settings::adConfigKey));
    }
    void report(AdEvent event) {
        bridge().onAdsVideoEvent(event);
        engine.step();
    }

    AdsManager& ads = *AdsManager::getInstance();
};

TEST_F(Ads, StartUpLoadsAVideoAndAnInterstitialAndShowsNothing) {
    Game::getInstance()->initComponent();
    ads.setHasDialogAds(true);
    ads.createCrossPromotionAd("https://maker.example/list");
    ads.showInterstitial(true, true);
    ads.showBanner(0);
    EXPECT_EQ(takeCalls(), (Calls{"initAnyThink A K", "createAnyThinkInterstitial I 0", "createAnyThinkVideo V"}));
    EXPECT_THAT(host.requests, testing::IsEmpty());
    EXPECT_FALSE(ads.isInterrupting());
}

TEST_F(Ads, AnOperationNeedsAllOfItsIds) {
    // An array is valid JSON but not the object wanted. Loading fails and the earlier
    // configuration stays, which is why "whole" still works below.
    writeConfiguration("[]");
    EXPECT_FALSE(ads.loadConfigFile("config/config_ad.json"));
    // Names are matched by case, so "Whole" finds no entry, and the last name alone reaches the
    // platform.
    for (const char* unit : {"half", "Whole", "whole"}) {
        ads.createInterstitialFluct(unit, true);
    }
    ads.createInterstitialVideoNend("default", true);
    ads.showInterstitialFluct("half", true);
    EXPECT_FALSE(ads.isInterrupting());
    ads.showInterstitialFluct("whole", true);
    EXPECT_TRUE(ads.isInterrupting());

    // An empty object does load and replaces everything, so initAnyThink() finds no ids and makes
    // no call.
    writeConfiguration("{}");
    EXPECT_TRUE(ads.loadConfigFile("config/config_ad.json"));
    ads.initAnyThink();
    EXPECT_EQ(takeCalls(), (Calls{"createFluctInterstitial G U 1", "showFluctInterstitial U 1"}));
}

TEST_F(Ads, AVideoShowsOnceAndSilencesTheGameUntilItCloses) {
    ads.showVideo();
    EXPECT_FALSE(ads.isInterrupting());

    answers["isAnyThinkVideoReady"] = true;
    Viewer viewer;
    ads.setAdsVideoListener(&viewer);
    // A video is ready by now, but the listener is not told from inside the setter. Its "ready;"
    // comes later, without a Ready event being reported.
    EXPECT_EQ(viewer.heard, "");
    ads.showVideo();
    // The first call already counts as an ad being shown, so the second adds nothing.
    ads.showVideo();
    EXPECT_EQ(takeCalls(), Calls{"showAnyThinkVideo"});

    const int music = audio().play("ding.ogg", true, 1);
    report(AdEvent::Started);
    EXPECT_FALSE(audio().isPlaying(music));
    report(AdEvent::Reward);
    report(AdEvent::Closed);
    EXPECT_TRUE(audio().isPlaying(music));
    EXPECT_FALSE(ads.isInterrupting());
    EXPECT_EQ(viewer.heard, "ready;reward;closed;");
}

TEST_F(Ads, AListenerWithdrawsOnlyItselfWhenItGoes) {
    auto first = std::make_unique<Viewer>();
    auto second = std::make_unique<Viewer>();
    ads.setAdsVideoListener(first.get());
    ads.setAdsVideoListener(second.get());
    // The viewer that goes is no longer the current one, so its going must leave the second in
    // place.
    first.reset();
    report(AdEvent::Ready);
    EXPECT_EQ(second->heard, "ready;");
    second.reset();
    EXPECT_EQ(ads.getAdsVideoListener(), nullptr);
}

TEST_F(Ads, ABannerThatSteppedAsideComesBackOnlyIfItWasShowing) {
    AdsBannerAdmob banner(3, "U", {1, 2, 3, 4, 5, 6, 7, 8});
    // With false, show() merely brings back a banner that had been showing, so this first call
    // does nothing. After show(true) and hide(false) the same call sends a show: three calls, two
    // shows.
    banner.show(false);
    banner.show(true);
    banner.hide(false);
    banner.show(false);
    EXPECT_EQ(takeCalls(), (Calls{"createAdmobBanner 3 U 1 2 3 4 5 6 7 8", "showAdmobBanner 3", "hideAdmobBanner 3",
                                  "showAdmobBanner 3"}));
}

TEST_F(Ads, OnlyWebLinksLeaveAPage) {
    EXPECT_TRUE(followAdLink("https://maker.example/a", "maker.example"));
    EXPECT_FALSE(followAdLink("https://other.example/b", "maker.example"));
    EXPECT_FALSE(followAdLink("file:///etc/passwd", "maker.example"));
    EXPECT_THAT(host.opened, testing::ElementsAre("https://other.example/b"));
}

TEST_F(Ads, TheReloadTimeFollowsOnlyAGoodReply) {
    // The cases build on each other: 404 leaves the starting 60, an interval of 5 minutes gives
    // 300 seconds, the array leaves that 300, and an object without the key sets 420.
    const std::pair<HttpResponse, float> cases[] = {
        {{404, "{}"}, 60}, {{200, R"({"adfuriInterval": 5})"}, 300}, {{200, "[]"}, 300}, {{200, "{}"}, 420}};
    for (const auto& [reply, seconds] : cases) {
        host.reply = reply;
        ads.setVideoAdfurikunNativeReloadTime("https://maker.example");
        engine.step();
        EXPECT_EQ(ads.getVideoAdfurikunNativeReloadTime(), seconds);
    }
}

TEST_F(Ads, CrossPromotionSkipsBrokenEntriesAndOpensItsLinkOnce) {
    addFile("locale/localized_en.json", R"({"IMAGE_ADS_CROSS_PROMOTION_BG": ["a.png", "b.png"]})");
    addFile("Ads/none.png", ".");
    ads.initCrossPromotionAd();
    // App1 is skipped because its img is no string, and the gap at App2 does not end the search.
    ads.onCrossPromotionAdsHttpRequestCompleted({200, R"({"App1": {"img": 1, "URL": "https://one.example"},
        "App3": {"img": "https://three.example/a.png", "URL": "https://three.example"}})"});
    wait(1);
    const Vec2 onPicture = Game::SCREEN_CENTER + Vec2{0, 365 - 20};
    tap(onPicture);
    tap(onPicture);
    wait(1);
    EXPECT_THAT(host.opened, testing::ElementsAre("https://three.example"));
    EXPECT_THAT(scene->getChildren(), testing::IsEmpty());
}

}  // namespace
}  // namespace dunmarrow
