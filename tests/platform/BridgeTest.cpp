/*
 * Checks how the managers between the game and the platform turn the platform's answers into
 * stored settings and bridge calls. Replies are set in `answers` or `host` before the manager is
 * asked, and the noted calls and the store are compared afterwards. The last test needs no bridge,
 * as it compares addresses alone.
 */
#include "support/BridgeTest.h"

#include "platform/ConsentManager.h"
#include "platform/NetworkManager.h"
#include "platform/NotificationManager.h"
#include "platform/Url.h"

namespace dunmarrow {
namespace {

TEST_F(BridgeTest, ConsentIsAskedForOnceAndOnlyInPrivacyRegions) {
    ConsentManager& consent = *ConsentManager::getInstance();
    // Drops the initUserConsent call that getting the instance sends, as the next test shows.
    takeCalls();
    answers["getCountryCode"] = "DE";
    EXPECT_TRUE(consent.requestUserConsent());
    // Asking stores nothing. Any answer, even a refusal, is stored and ends the asking.
    EXPECT_FALSE(store().find("KEY_USER_CONSENT"));
    consent.setUserConsent(false);
    EXPECT_FALSE(consent.requestUserConsent());
    EXPECT_EQ(takeCalls(), Calls{"setUserConsent 0"});

    // The country is still DE, so the release alone decides here.
    answers["isChinaRelease"] = true;
    EXPECT_FALSE(consent.isPrivacyRegion());
}

TEST_F(BridgeTest, ConsentCountsAsGivenElsewhere) {
    answers["getCountryCode"] = "JP";
    EXPECT_FALSE(ConsentManager::getInstance()->requestUserConsent());
    // The default of -1 tells a missing value from a stored refusal, 0.
    EXPECT_EQ(store().getInt("KEY_USER_CONSENT", -1), 1);
    EXPECT_EQ(takeCalls(), (Calls{"initUserConsent", "setUserConsent 1"}));
}

TEST_F(BridgeTest, NotificationsStopWithTheirPermissionButCanStillBeCancelled) {
    NotificationManager& notifications = *NotificationManager::getInstance();
    notifications.scheduleNotification("ready", "", 8, 20);
    answers["checkNotificationPermission"] = false;
    EXPECT_FALSE(notifications.getNotification());
    // With the permission gone this sends nothing, while cancelling still does.
    notifications.scheduleNotification("ready", "", 1, 0);
    notifications.cancelAllNotifications();
    EXPECT_EQ(takeCalls(), (Calls{"scheduleNotification ready  8 20 0 0", "cancelAllNotifications"}));
    EXPECT_FALSE(store().getBool("KEY_NOTIF", true));
}

struct Connectivity : BridgeTest, NetworkConnectionListener {
    void onNetworkConnectionSuccess(const std::string& url) override { trace += '+' + url; }
    void onNetworkConnectionFailed(const std::string& url) override { trace += '-' + url; }
};

TEST_F(Connectivity, ReportsTheAddressEvenWithoutAnAnswer) {
    NetworkManager::getInstance()->setListener(this);
    NetworkManager::getInstance()->checkConnection("a");
    // The first check took its reply when it was made, so this changes the second one alone.
    host.reply = HttpResponse{};
    NetworkManager::getInstance()->checkConnection("b");
    wait(0.1f);
    EXPECT_EQ(trace, "+a-b");
}

TEST(Url, ATrustedDomainIsComparedAsAHost) {
    for (const char* url : {"https://maker.example", "HTTP://Ads.Maker.Example:8080/a?b", "https://u@net.example/"}) {
        EXPECT_TRUE(isOnDomain(url, "maker.example net.example")) << url;
        EXPECT_FALSE(isOnDomain(url, "")) << url;
    }
    // Each address holds the domain's text, if at all, somewhere other than at the end of a web
    // host: after other letters without a dot, in the path, before an @, or behind a # or
    // backslash.
    for (const char* url :
         {"https://evilmaker.example", "https://maker.example.evil.test", "https://evil.test/maker.example",
          "https://maker.example@evil.test", "https://evil.test\\@maker.example", "https://evil.test#.maker.example",
          "file://maker.example/x", ""}) {
        EXPECT_FALSE(isOnDomain(url, "maker.example")) << url;
    }
}

}  // namespace
}  // namespace dunmarrow
