/*
 * Plays the shop, its draw room and the collection by tapping buttons, then checks both what is
 * shown and what the game state holds. The free-gift restart test builds its own Device and runs
 * two sessions on it, so stored data carries over; the other tests use the running session of the
 * MenuTest fixture. Long waits are skipped by moving the host's clock. Diamonds and item counts
 * are set before the screen that shows them is opened.
 */
#include <algorithm>

#include "game/state/SaveLoadManager.h"
#include "screens/menus/MenuTest.h"
#include "screens/menus/collection/EquipGachaContentInfo.h"
#include "support/Device.h"

namespace dunmarrow {
namespace {

using namespace GameConstant;
using drive::showsText;
using testing::Contains;

TEST(FreeDiamonds, CoolDownForTenMinutesAcrossARestart) {
    const auto isReady = [] { return !drive::tappableButtons("btn_3diamond_off.png").empty(); };
    const auto elapsed = [] { return SaveLoadManager::getInstance()->getVideoDiamondDiffTime(); };
    Device device;
    const auto start = device.settings.time;
    device.live([&](TestSession& session) {
        session.drive("profile graduate");
        launchIntoStage(session);
        GameManager::getInstance()->setDiamond(0);
        tapAndSettle(session, "btn_shop_off");
        session.drive("tap btn_3diamond_off.png");
        EXPECT_TRUE(showsText("10:00"));
        session.wait(0.5);
        tapAndSettle(session, "btn_yes_off");
        EXPECT_THAT(drive::visibleTexts(), Contains("3"));
        EXPECT_FALSE(isReady());
    });

    // The gift was taken shortly after `start`, so about 600 - 100 = 500 seconds remain, which is
    // 8:20. Only the minutes are compared, because launching and tapping use up some seconds.
    device.settings.time = start + 100;
    device.live([&](TestSession& session) {
        launchIntoStage(session);
        tapAndSettle(session, "btn_shop_off");
        EXPECT_TRUE(showsText("Next gift in 08:"));

        // Brings the elapsed time to 595 whatever the steps before have taken: with 104 seconds
        // gone, the clock moves by 491. The last seconds then run normally, so that 00:00 is seen
        // while the button is still off, ahead of the gift's return at 601.
        session.host().moveClock(595 - elapsed());
        session.waitUntil([] { return showsText("00:00"); }, "the end of the count-down");
        EXPECT_FALSE(isReady());
        session.waitUntil(isReady, "the next gift");
        EXPECT_EQ(elapsed(), 601);
    });
}

using Shop = MenuTest;

TEST_F(Shop, TheBadgeOfTheFreeDiamondsComesBackAsTheWaitEndsWithTheShopClosed) {
    // Other buttons may carry the same notice picture, so a badge counts only if its parent is the
    // shop's button.
    const auto badgeLit = [] {
        return std::ranges::any_of(drive::shownSprites("icon_notice.png"), [](const Sprite* badge) {
            const auto* button = dynamic_cast<const Button*>(badge->getParent());
            return button && button->getNormalName() == "btn_shop_off.png";
        });
    };
    tap("btn_shop_off");
    tap("btn_3diamond_off");
    tap("btn_yes_off");
    tap("btn_close_off");
    EXPECT_FALSE(badgeLit());

    session.host().moveClock(590);
    session.wait(1);
    EXPECT_FALSE(badgeLit()) << "ten seconds before the end of the wait";
    // 590 + 1 + 11 + 1 is past the 601 seconds at which the gift is ready. The shop stays closed,
    // so the badge has to return without it being opened again.
    session.host().moveClock(11);
    session.wait(1);
    EXPECT_TRUE(badgeLit());
    EXPECT_TRUE(SaveLoadManager::getInstance()->loadNoticeData(SHOP_TYPE_SHOP)) << "and it outlasts the stage";
}

class TradeRoom : public MenuTest {
protected:
    void enterWith(int diamonds) {
        game->setDiamond(diamonds);
        tap("btn_shop_off");
        tap("shop/btn_gatcha_off");
    }
};

TEST_F(TradeRoom, ATenDrawFillsTheCollectionWithNewMarks) {
    // Ten draws cost 100, so 10 diamonds are left: enough for a single draw, too few for another
    // ten.
    enterWith(110);
    tap("trade/btn_trade10_off");
    EXPECT_EQ(game->getDiamon().toString(), "10");
    EXPECT_EQ(tappable("btn_close_off") + tappable("trade/btn_trade01_off"), 0) << "while the boxes fall";
    session.wait(2);
    EXPECT_EQ(tappable("trade/btn_trade01_off"), 1);
    EXPECT_EQ(tappable("trade/btn_trade10_off"), 0);
    EXPECT_EQ(countShown("trade/btn_trade10_lock"), 1) << "a draw out of reach looks locked";
    EXPECT_EQ(countShown("icon_new"), game->getUnlockGachaCount());

    // How many result windows follow is not fixed here, so they are confirmed until none is left.
    while (tappable("select/result/btn_ok_off")) {
        tap("select/result/btn_ok_off");
    }
    tap("btn_close_off");
    EXPECT_THAT(drive::visibleTexts(), Contains("10")) << "the shop's own figure";

    tap("btn_item_off");
    tap("tab_right_off");
    EXPECT_EQ(countShown("icon_new"), 5) << "one on each row in view";
    tap("btn_close_off");
    // One look at the list uses up the marks: the second opening shows the same five rows without
    // them.
    tap("btn_item_off");
    EXPECT_EQ(countShown("bg_icon_gacha"), 5);
    EXPECT_EQ(countShown("icon_new"), 0);
}

TEST_F(TradeRoom, AnItemAtItsMaximumTurnsIntoTicketsThatExplainThemselves) {
    // With the items at their maximum a draw has nothing to add, so it has to pay in tickets.
    for (HeroGacha item : each(GACHA_TOTAL)) {
        game->setGachaCount(item, totalGacha[item].maxCount);
    }
    game->setUpgradeTicket(0);
    SaveLoadManager::getInstance()->setFirstTimeGetUpgradeTicket(false);
    // A draw costs 10, which 19 pays for once but not twice.
    enterWith(19);
    tap("trade/btn_trade01_off");
    session.wait(1.5);
    const int tickets = game->getUpgradeTicket();
    EXPECT_TRUE(showsText(format("(x%d)", tickets)));
    EXPECT_EQ(tappable("trade/btn_trade01_off"), 0) << "9 diamonds are left";

    // The explanation lasts as long as the press, so it is read before the release and must be
    // gone after it.
    session.press(spotOf(format("shop/icon_gacha_ticket_%d", tickets)));
    session.wait(0.5);
    EXPECT_TRUE(showsText(format(" x%d", tickets)));
    session.release();
    EXPECT_FALSE(drive::findShown<EquipGachaContentInfo>()->checkShowing());
}

TEST_F(TradeRoom, TheOuterRewardsExplainThemselvesWithinTheScreen) {
    enterWith(100);
    SaveLoadManager::getInstance()->setFirstTimeGetUpgradeTicket(false);
    tap("trade/btn_trade10_off");
    session.wait(2);
    auto icons = drive::tappableButtons();
    std::erase_if(icons, [](const Button* button) { return !button->getNormalName().starts_with("shop/icon_gacha"); });
    ASSERT_EQ(icons.size(), 10);

    for (const Button* icon : icons) {
        session.press(drive::middleOf(*icon));
        session.wait(0.5);
        const Rect popUp = drive::findShown<EquipGachaContentInfo>()->getChildren().front()->getWorldBox();
        // An empty box at 0 would pass both edge checks below, so the width is checked too.
        EXPECT_GT(popUp.size.width, 0);
        EXPECT_GE(popUp.left(), 0);
        EXPECT_LE(popUp.right(), 640);
        session.release();
    }
}

using Collection = MenuTest;

TEST_F(Collection, EveryEffectLineGetsTheFiguresThatItsTextAsksFor) {
    for (HeroEquip kind : each(EQUIP_TOTAL)) {
        // Gives three of a kind, or fewer where the maximum is lower: a maximum of 1 gives 1.
        game->setEquipCount(kind, std::min(3, totalEquip[kind].maxCount));
    }
    game->setGachaCount(GACHA_UNLOCK_BANDITRY_MAP, 3);
    game->setGachaCount(GACHA_UNLOCK_DOUBLE_EDGED_SWORD, 1);
    game->setTotalWalkRoute(27);
    game->setContinueAtkCount(4);
    tap("btn_item_off");
    std::string seen;
    // Joins the texts of nine scroll positions, as the list is longer than one view. A line caught
    // twice does no harm, because the check looks for a substring.
    for (int page = 0; page < 9; ++page) {
        seen += drive("texts") + '\n';
        dragListUp(500);
    }

    // Some figures come straight from the state set above: 27 is the walked route, and the attack
    // count of 4 gives 4 × 6% = 24%.
    for (const char* line :
         {"Swords +60%", "Items up to +2 (clues: 9)", "Hero attack +174% (29 × 6%)", "27 steps: attack +50",
          "Coins ×4, each step -6G", "Attack +24% (4 × 6%)", "Swords +75%, hearts lost +1"}) {
        EXPECT_THAT(seen, testing::HasSubstr(line));
    }
}

}  // namespace
}  // namespace dunmarrow
