/*
 * Covers the volume slider, the question before giving up, the return after sharing and the
 * records page. The volume test restarts the game on one device, since the value has to survive in
 * its storage. The others run inside a stage and check how the settings react when an answer,
 * another menu or a change of connection comes in between.
 */
#include "engine/ui/Slider.h"
#include "framework/AudioManager.h"
#include "framework/storage/DataManager.h"
#include "game/state/SaveLoadManager.h"
#include "screens/menus/MenuTest.h"
#include "screens/menus/settings/ConfigMenuLayer.h"
#include "screens/menus/settings/RecordMenuLayer.h"
#include "screens/results/flow/GameResultLayer.h"
#include "support/Device.h"

namespace dunmarrow {
namespace {

using Settings = MenuTest;

TEST(Volume, FiftyThreeIsFiftyThreeAfterARestart) {
    Device device;
    device.live([](TestSession& session) {
        session.drive("profile graduate");
        launchIntoStage(session);
        tapAndSettle(session, "btn_config_off");
        const Rect track = drive::findShown<Slider>()->getWorldBox();
        session.press(track.middle());
        // The finger stops 53.2 percent along the track, and the volume is stored as the whole
        // percent below, 0.53.
        session.move(track.origin + track.size.at({0.532f, 0.5f}));
        session.release();
        EXPECT_FLOAT_EQ(AudioManager::getInstance()->getBgmVolume(), 0.53f);
    });
    // The same device starts a second session here, so the slider can only get its 53 from what
    // the first one saved.
    device.live([](TestSession& session) {
        launchIntoStage(session);
        tapAndSettle(session, "btn_config_off");
        EXPECT_EQ(drive::findShown<Slider>()->getPercent(), 53);
    });
}

TEST_F(Settings, TheQuestionTakesOneAnswerAndGivingUpLeadsToTheResult) {
    tap("btn_config_off");
    tap("btn_giveup_off");
    const Button* giveUp = drive::tappableButtons("btn_giveup_off.png").at(0);
    // Sent without the usual half second of waiting, so the other button is looked at while the
    // question is still closing. One answer has to disable both.
    drive("tap btn_keep_off.png");
    EXPECT_FALSE(giveUp->isEnabled());
    session.wait(0.5);

    tap("btn_giveup_off");
    drive("tap btn_giveup_off.png");
    EXPECT_EQ(tappable("btn_giveup_off") + tappable("btn_keep_off"), 0);
    drive("until scene map");
    // The map comes up first and the result opens over it later, so it needs a wait of its own.
    session.waitUntil(isOpen<GameResultLayer>, "the result");
    EXPECT_EQ(SaveLoadManager::getInstance()->getPlayGameCount(), 1);
}

TEST_F(Settings, ComeBackAfterSharingUnlessThePlayerHasMovedOn) {
    // Opens the settings if needed, shares, runs the given action while they are hidden, then
    // confirms the message and tells whether the settings came back.
    const auto comesBackAfter = [this](const std::function<void()>& meanwhile) {
        if (!isOpen<ConfigMenuLayer>()) tap("btn_config_off");
        drive("tap btn_share_off.png");
        EXPECT_FALSE(isOpen<ConfigMenuLayer>()) << "the picture shows the stage alone";
        meanwhile();
        session.wait(1);
        tap("Platform/btn_yes_off");
        return isOpen<ConfigMenuLayer>();
    };
    EXPECT_TRUE(comesBackAfter([] {}));
    EXPECT_FALSE(comesBackAfter([] { drive::findShown<GameScene>()->partyMenuShow(); }));
    // Comes last because it turns the touches of the menu off and nothing here turns them on
    // again.
    EXPECT_FALSE(comesBackAfter([this] { game->setMenuEnableTouch(false); }));
}

TEST_F(Settings, RecordsAreReadAtEachOpeningAndTheRankingFollowsTheConnection) {
    DataManager* data = DataManager::getInstance();
    // The page adds related counts together: 40 and 2 give the 42 expected below.
    data->saveData("ACHIEVEMENT_KEY_TOTAL_HIT_ITEM_POT", 40);
    data->saveData("ACHIEVEMENT_KEY_FIRST_HIT_ITEM_TRAP_BIG", 2);
    data->saveData("QUEST_KEY_V_TOTAL_MONEY_GETCOUNT", "123456789");
    tap("btn_config_off");
    tap("tab_right_off");
    auto* records = drive::findShown<RecordMenuLayer>();
    records->onGameCenterRankRetrieved("", 7);
    // The money is cut, not rounded: 123456789 is 1億2345万 with 6789 left over, which is not shown.
    EXPECT_THAT(drive::visibleTexts(), testing::IsSupersetOf({"42", "1億2345万G", "Best rank: 7"}));

    // Status 5 changes nothing and is therefore sent twice: after 1001 the button stays away, and
    // after 1000 it stays in place.
    for (auto [status, buttons] : {std::pair{1001, 0}, {5, 0}, {1000, 1}, {5, 1}, {1002, 0}}) {
        records->onGameCenterConnectionStatusChanged(status);
        EXPECT_EQ(tappable("btn_ranking_off"), buttons) << status;
    }
}

}  // namespace
}  // namespace dunmarrow
