/*
 * Checks the rules that the menus share: one screen replaces another, dialogs block the bars
 * beneath them, and lists scroll by drag and wheel. Each test opens screens through the buttons of
 * the bars and then looks at which screen is shown and which buttons can still be tapped. The last
 * one walks through the menus in turn and watches their cost in storage writes and draw calls.
 */
#include "engine/Engine.h"
#include "screens/menus/MenuTest.h"
#include "screens/menus/goals/AchieveMenuLayer.h"
#include "screens/menus/goals/QuestMenuLayer.h"
#include "screens/menus/party/PartyMenuLayer.h"
#include "screens/menus/party/SkillMenuLayer.h"
#include "screens/menus/settings/ConfigMenuLayer.h"

namespace dunmarrow {
namespace {

using MenuFramework = MenuTest;

TEST_F(MenuFramework, FooterButtonsOpenSwapAndClose) {
    drive("tap btn_party_off.png\nwait 0.1");
    // After 0.1 seconds the first menu is still growing towards its full width of 543. A swap
    // shows the next one at full width without that movement.
    EXPECT_LT(drive::findShown<PartyMenuLayer>()->getBG()->getWorldBox().size.width, 543) << "pops in";
    drive("wait 0.5\ntap btn_skill_off.png");
    EXPECT_FALSE(isOpen<PartyMenuLayer>());
    EXPECT_FLOAT_EQ(drive::findShown<SkillMenuLayer>()->getBG()->getWorldBox().size.width, 543) << "swaps at once";

    // The button of an open menu shows its other picture, and tapping it closes the menu.
    tap("btn_skill_on");
    EXPECT_FALSE(game->checkMenuShowing());
    EXPECT_EQ(tappable("btn_party_off") + tappable("btn_skill_off"), 2);
}

TEST_F(MenuFramework, BarButtonsWorkThroughADimmedMenuAndNothingElseDoes) {
    tap("btn_record_off");
    tap("tab_right_off");
    EXPECT_TRUE(isOpen<QuestMenuLayer>());
    EXPECT_FALSE(isOpen<AchieveMenuLayer>());
    EXPECT_EQ(tappable("btn_record_on"), 1) << "the screen that closed leaves their shared button held down";
    EXPECT_EQ(tappable("Ads/none"), 0) << "the header's progress area";

    tap("btn_config_off");
    EXPECT_TRUE(isOpen<ConfigMenuLayer>());
    EXPECT_FALSE(isOpen<QuestMenuLayer>());
    tap("btn_party_off");
    EXPECT_TRUE(isOpen<PartyMenuLayer>());
    EXPECT_FALSE(isOpen<ConfigMenuLayer>());
}

TEST_F(MenuFramework, AlertsDialogsAndTheTradeRoomBlockTheBars) {
    // A sum of 0 means that neither bar can be used, and 2 that both are free again. Checking
    // after the closer as well shows that the block ends with the screen that caused it.
    const auto expectBlockedUntil = [this](const char* way, const char* closer) {
        EXPECT_EQ(tappable("btn_item_off") + tappable("btn_record_off"), 0) << way;
        tap(closer);
        EXPECT_EQ(tappable("btn_item_off") + tappable("btn_record_off"), 2) << way;
    };
    tap("btn_party_off");
    tap("shop/icon_char_00");
    expectBlockedUntil("attack dialog", "btn_close_off");
    tap("btn_shop_off");
    tap("shop/btn_gatcha_off");
    expectBlockedUntil("trade room", "btn_close_off");
    tap("btn_3diamond_off");
    expectBlockedUntil("message", "btn_yes_off");
    tap("btn_config_off");
    tap("btn_giveup_off");
    expectBlockedUntil("question", "btn_keep_off");
}

TEST_F(MenuFramework, ListsScrollByDragAndWheel) {
    tap("btn_skill_off");
    const SkillMenuLayer* skills = drive::findShown<SkillMenuLayer>();
    // A row out of view has no button at all, so null here means that the row is not built yet.
    ASSERT_FALSE(skills->getSkillUpButton(GameConstant::EXP_UP));

    dragListUp(500);
    dragListUp(500);
    EXPECT_TRUE(skills->getSkillUpButton(GameConstant::EXP_UP));
    // Scrolling works the other way too: the rows that left the view at the top give up their
    // buttons.
    EXPECT_FALSE(skills->getSkillUpButton(GameConstant::HP_LIMITE_UP));

    Engine::get().touches.wheel({320, 600}, 2000);
    session.wait(1);
    EXPECT_TRUE(skills->getSkillUpButton(GameConstant::HP_LIMITE_UP));
}

TEST_F(MenuFramework, AnOpenMenuWritesNothingAndTakesFewDrawCalls) {
    constexpr std::size_t drawCallBudget = 40;
    // The order matters: the right tab belongs to whichever screen was opened just before it, once
    // the records and once the settings.
    for (const char* button : {"btn_party_off", "btn_skill_off", "btn_item_off", "btn_record_off", "tab_right_off",
                               "btn_config_off", "tab_right_off", "btn_shop_off", "shop/btn_gatcha_off"}) {
        tap(button);
        // Counted only after the menu has settled, so a write made by opening it is allowed. The
        // two idle seconds that follow must add none.
        const int commits = session.host().commitCount();
        session.wait(2);
        EXPECT_EQ(session.host().commitCount(), commits) << button;

        DrawList list;
        Engine::get().draw(list, 1);
        // Each batch counts as one draw call, and the stage behind the menu is part of the total.
        EXPECT_LE(list.batches().size(), drawCallBudget) << button;
    }
}

}  // namespace
}  // namespace dunmarrow
