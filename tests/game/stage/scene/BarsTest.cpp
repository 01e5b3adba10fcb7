/*
 * Looks at the bars around the board through the pictures and texts that are shown. The tests
 * change the run or tap the screen, wait briefly for the display to catch up, and then count icons
 * or search for texts and menus. The waits are part of the checks, because the state changes at
 * once but the screen only with later frames.
 */
#include "game/stage/StageTest.h"
#include "game/stage/progress/ProcessBarLayer.h"
#include "game/stage/scene/GameScene.h"
#include "game/state/SaveLoadManager.h"
#include "screens/menus/goals/QuestMenuLayer.h"
#include "screens/menus/party/PartyMenuLayer.h"
#include "support/Pictures.h"

namespace dunmarrow {
namespace {

using drive::findShown;
using drive::showsText;
using Bars = StageTest;

TEST_F(Bars, TheHeaderFollowsTheRun) {
    enter(7);
    game().deductHeart(1);
    game().setCoin(123456);
    drive("wait 0.5");
    EXPECT_TRUE(showsText("007"));
    // The character 万 stands for ten thousand, so 123456 is written as 12 of them and 3456.
    EXPECT_TRUE(showsText("12万3456"));
    EXPECT_EQ(countShown("life"), 2);
    EXPECT_EQ(countShown("life_frame"), 3);
    // Up to the usual three hearts the icons are enough and no limit is written out.
    EXPECT_FALSE(showsText("/03"));

    game().setSkill(HP_LIMITE_UP, 9);
    game().setHeart(8);
    drive("wait 0.1");
    // Nine more raise the limit from 3 to 12. The row of icons stops at six, so the eight hearts
    // and the limit appear as numbers.
    EXPECT_EQ(countShown("life"), 6);
    EXPECT_THAT(drive::visibleTexts(), testing::IsSupersetOf({"08", "/12"}));
}

TEST_F(Bars, ACoinLossFloatsWhatThePurseReallyLost) {
    enter(7);
    const auto floated = [] {
        std::vector<std::string> losses;
        std::ranges::copy_if(drive::visibleTexts(), std::back_inserter(losses),
                             [](const std::string& text) { return text.starts_with("- "); });
        return losses;
    };
    for (const auto& [purse, shown] : {std::pair(100, "- 100"), std::pair(0, "")}) {
        game().setCoin(purse);
        // The return value is what was really taken: of the 680 asked for, a purse of 100 can give
        // only 100.
        EXPECT_EQ(game().deductCoinWithBuff(680, true), purse);
        drive("wait 0.1");
        EXPECT_EQ(floated(), *shown ? std::vector<std::string>{shown} : std::vector<std::string>{}) << purse;
        // Lets the floating text disappear, or the next pass would still find it.
        drive("wait 1");
    }
}

TEST_F(Bars, TheStageNumberShowsTheFloorsUnlessAMenuIsOpen) {
    enter(25);
    drive("tap 80 1110");
    EXPECT_TRUE(showsText("1 / 2"));
    drive("tap 320 400");
    EXPECT_FALSE(findShown<ProcessBarLayer>());

    // The same tap as before, now with the party menu open, must not bring up the floors.
    drive("tap btn_party_off.png\nwait 0.5\ntap 80 1110");
    EXPECT_FALSE(findShown<ProcessBarLayer>());
}

TEST_F(Bars, ABadgeOutlastsItsSceneAndGoesWhenItsMenuOpens) {
    enter(1);
    // Taken before the stone is added, since the stage may show other badges of its own.
    const int badges = countShown("icon_notice");
    game().addEquip(POLISHING_STONE);
    // Builds a new scene, so the badge can only come from the saved notice.
    enter(2);
    EXPECT_EQ(countShown("icon_notice"), badges + 1);

    drive("tap btn_item_off.png\nwait 0.5");
    EXPECT_FALSE(SaveLoadManager::getInstance()->loadNoticeData(SHOP_TYPE_EQUIP));
    drive("tap 400 150\nwait 0.5");
    EXPECT_EQ(countShown("icon_notice"), badges);
}

TEST_F(Bars, TheCrownReopensItsLastTabAndNeverClosesIt) {
    enter(1);
    findShown<GameScene>()->questMenuShow();
    drive("wait 0.5\ntap btn_party_off.png\nwait 0.5");
    EXPECT_FALSE(findShown<QuestMenuLayer>());

    // The first tap swaps the party menu for the quest menu that was open last. The second finds
    // it open already and must leave it so.
    for (int taps = 0; taps < 2; ++taps) {
        drive("tap 520 1085\nwait 0.5");
        EXPECT_TRUE(findShown<QuestMenuLayer>());
        EXPECT_FALSE(findShown<PartyMenuLayer>());
    }
}

}  // namespace
}  // namespace dunmarrow
