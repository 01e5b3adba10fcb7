/*
 * Starts the application on a test host and checks what passes between the game object, its
 * listeners and the platform plugins. Facade is itself the listener: its callbacks append to
 * trace, while Services notes requests in asked, so a test compares two plain strings. Platform
 * events are queued, so nothing reaches trace until engine.step() runs. takeCalls() returns and
 * clears the calls made so far, which is why tests also use it to drop those made during setup.
 */
#include <thread>

#include "app/GameApplication.h"
#include "framework/Game.h"
#include "framework/ScreenMetrics.h"
#include "framework/storage/DataManager.h"
#include "platform/plugins/Plugins.h"
#include "support/BridgeTest.h"

namespace dunmarrow {
namespace {

struct Screen {
    Size frame;
    Vec2 farCorner;
    int type;
    float safeBottom, safeTop;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.frame;
}

struct Launch : testing::TestWithParam<Screen> {
    PaperHost host;
    Engine engine{{host, host, host, host, host, host}};
};

TEST_P(Launch, MeasuresTheScreen) {
    const Screen& screen = GetParam();
    host.screen = screen.frame;
    ASSERT_TRUE(engine.launch(startApplication()));
    EXPECT_EQ(Game::SCREEN_SIZE, screen.farCorner);
    EXPECT_EQ(Game::SCREEN_CENTER, screen.farCorner / 2);
    EXPECT_EQ(Game::getInstance()->getScreenType(), screen.type);
    EXPECT_EQ(Game::SCREEN_SAFE_BOTTOM, screen.safeBottom);
    EXPECT_EQ(Game::SCREEN_SAFE_TOP, screen.safeTop);
    EXPECT_EQ(Game::SCREEN_SAFE_WIDTH, screen.farCorner.x);
}

// In the third case the height is held at 1136 and the width follows: 768 * 1136 / 1024 = 852. In
// the second, 1333 - 67 leaves 1266 of usable height, centred in 1400.
INSTANTIATE_TEST_SUITE_P(, Launch,
                         testing::Values(Screen{{640, 1136}, {640, 1136}, 0, 0, 1136},
                                         Screen{{640, 1400}, {640, 1400}, 0, 67, 1333},
                                         Screen{{768, 1024}, {852, 1136}, 1, 0, 1136}));

TEST(GameApplication, FailsWithoutAView) {
    PaperHost host;
    host.screen.reset();
    Engine engine{{host, host, host, host, host, host}};
    EXPECT_FALSE(startApplication().applicationDidFinishLaunching());
}

using Lifecycle = BridgeTest;

TEST_F(Lifecycle, PassesDeepLinksOnAndWakesUpAfterTheBackground) {
    struct Tracker : Attribution {
        void setDeepLinkCallback(DeepLinkCallback callback) override { onLink = callback; }
        DeepLinkCallback onLink = nullptr;
    };
    // Installed before launch because launching registers the callback; onLink is null until then.
    // The reset passes ownership on, so the test does not delete the tracker.
    auto* tracker = new Tracker;
    plugins().attribution.reset(tracker);
    ASSERT_TRUE(engine.launch(startApplication()));
    takeCalls();
    // Just the third link gives a call: the first has an error status despite its value, and the
    // second is found but empty.
    tracker->onLink({DeepLinkResult::Status::Error, {{"source", "campaign"}}});
    tracker->onLink({DeepLinkResult::Status::Found, {}});
    tracker->onLink({DeepLinkResult::Status::Found, {{"", "spring"}}});
    EXPECT_EQ(takeCalls(), Calls{"setDeepLinkCampaign spring"});

    engine.enterBackground();
    EXPECT_FALSE(director().isAnimating());
    engine.enterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_THAT(takeCalls(), testing::IsSupersetOf({"setAppSession 1", "cancelAllNotifications"}));
}

// Both areas are cut from 1300 to 1266 high, and the edge with the larger inset stays put. With
// about 40 below and 20 above, the bottom stays at 40; with 20 below and 40 above, the top stays
// at 1320 and the bottom rises to 54.
TEST(ScreenMetrics, ATallSafeAreaKeepsItsEdgeAtTheLargerInset) {
    EXPECT_EQ(usableArea({{-0.4f, 39.5f}, {640, 1300}}, {640, 1360}, {640, 1360}), (Rect{{0, 40}, {640, 1266}}));
    EXPECT_EQ(usableArea({{0, 20}, {640, 1300}}, {640, 1360}, {640, 1360}), (Rect{{0, 54}, {640, 1266}}));
}

class Facade : public BridgeTest, public UserConsentListener, public CommonListener, public GameCenterListener {
protected:
    using Text = const std::string&;

    /// A service that leaves it to the test to answer.
    struct Services : GamesServices {
        void init(Listener& given) override { listener = &given; }
        void signIn(bool) override { asked += "sign-in;"; }
        void submitScore(Text, long score) override { asked += format("submit %ld;", score); }
        void getPlayerCenteredScores(const ScoreQuery&, int) override { asked += "rank;"; }

        Listener* listener = nullptr;
        std::string asked;
    };

    // The field initialisers have run by now, so services exists; the plugins own it from here on.
    Facade() {
        plugins().gamesServices.reset(services);
        game.initInstance();
        game.setUserConsentListener(this);
        game.setCommonListener(this);
        game.setGameCenterListener(this);
    }

    void onUserConsentResult(bool given) override { trace += given ? "yes;" : "no;"; }
    void onCommonEvent(Text key, Text value) override { trace += key + '=' + value + ';'; }
    void onGameCenterRankRetrieved(Text key, long rank) override { trace += format("%s=%ld;", key, rank); }
    void onGameCenterScoreSubmitted(Text, long, bool, bool, bool) override { trace += "submitted;"; }

    Game& game = *Game::getInstance();
    Services* services = new Services;
};

TEST_F(Facade, HandsPlatformEventsToTheirListenersOnTheMainThread) {
    // Joining first proves the callbacks have returned, so the empty trace shows that their events
    // are waiting for the main thread.
    std::thread([] {
        bridge().onCommonCallback("UserConsent", "1");
        bridge().onCommonCallback("UserConsent", "true");
        bridge().onCommonCallback("UserConsent GameShare", "1");
        bridge().onCommonCallback("GameCenter_Rank_party", " 12th");
        bridge().onCommonCallback("SocialMedia", "1");
        bridge().onCommonCallback("Other", "x");
    }).join();
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(store().find("KEY_SOCIAL_MEDIA_PROMOTION_SHOW_COUNT"));
    engine.step();
    // Consent "1" is yes and "true" is no, the GameShare variant reaches no listener, and " 12th"
    // is read as 12.
    EXPECT_EQ(trace, "yes;no;GameCenter_Rank_party=12;Other=x;");
    EXPECT_EQ(store().getString("KEY_SOCIAL_MEDIA_PROMOTION_SHOW_COUNT"), "3");
}

TEST_F(Facade, PromotesThreeTimesAtGrowingIntervals) {
    std::vector<int> days;
    for (int day = 0; day < 20; ++day, host.clock += 86400) {
        takeCalls();
        game.showSocialMediaPromotion();
        if (!takeCalls().empty()) days.push_back(day);
    }
    // Each gap is a day longer than the last: 1, 2, 3. After the third promotion, days 7 to 19
    // stay quiet.
    EXPECT_THAT(days, testing::ElementsAre(1, 3, 6));
}

// The clock starts at 15 May, so 17 days on is 1 June. The later call for day 0 must leave the
// stored date as it is.
TEST_F(Facade, RemembersTheFirstDateAskedFor) {
    EXPECT_EQ(Game::getDateTxt(17), "2024/06/01");
    EXPECT_EQ(Game::getDateTxt(0), "2024/05/15");
    EXPECT_EQ(DataManager::getInstance()->loadData("LOGIN_DATE_KEY", ""), "2024/06/01");
}

TEST_F(Facade, GetsOntoTheBoardBeforeAskingForARank) {
    game.initComponent();
    game.getLeaderboardRanking("party");
    services->listener->onScoreSubmitted("party", 0, false, false, false);
    game.getLeaderboardRanking("party");
    game.showLeaderboard("party");
    EXPECT_EQ(services->asked, "submit 0;rank;rank;sign-in;");

    // Only the first reply is usable: one array entry, an object with a numeric rank, cut from 5.9
    // to 5. The others are empty, of the wrong type, out of range or two entries long.
    for (const char* reply : {R"([{"rank": 5.9}])", "[]", "[7]", R"({"rank": 1})", R"([{"rank": "1"}])",
                              R"([{"rank": 1e300}])", R"([{"rank": 1}, {"rank": 2}])"}) {
        services->listener->onPlayerCenteredScores({"party"}, reply);
    }
    engine.step();
    EXPECT_EQ(trace, "GameCenter_Rank_party=5;");
}

TEST_F(Facade, LeavesThePluginsAloneInTheChinaRelease) {
    answers["isChinaRelease"] = true;
    takeCalls();
    game.review();
    EXPECT_THAT(takeCalls(), testing::IsEmpty());
    game.initComponent();
    game.signInGameCenter();
    game.submitScore("party", 3);
    EXPECT_EQ(services->listener, nullptr);
    EXPECT_EQ(services->asked, "");
}

}  // namespace
}  // namespace dunmarrow
