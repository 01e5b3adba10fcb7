/*
 * Checks that achievements and daily quests can be claimed when they are done, and only once.
 * Progress is fed straight into the managers, while the claims go through the menu by touch. The
 * crown on the record button serves as a second witness: it has to be lit as long as something
 * waits to be claimed and dark afterwards.
 */
#include "game/state/AchievementManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"
#include "screens/menus/MenuTest.h"

namespace dunmarrow {
namespace {

using namespace GameConstant;
using drive::showsText;

constexpr auto claimButton = "quest/btn_reward_off";

class Goals : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The base has to launch the game first, as the lines below need its game and its button.
        // Diamonds start at zero so that any later amount comes from rewards.
        SaveLoadManager::getInstance()->setFirstTimeGetUpgradeTicket(false);
        game->setDiamond(0);
        crown_ = drive::tappableButtons("btn_record_off.png").at(0);
    }

    bool crownIsLit() {
        // One step lets the crown take up a change made just before. Its light is its first child.
        session.step();
        return crown_->getChildren().at(0)->isVisible();
    }

    /// Claims what the open list offers, and counts it.
    int claimAll() {
        int claimed = 0;
        // The limit of ten ends the loop if a button does not go away after its claim. Each claim
        // takes two taps, the second one on the message that follows.
        for (; claimed < 10 && tappable(claimButton) > 0; ++claimed) {
            EXPECT_TRUE(crownIsLit());
            tap(claimButton);
            tap("btn_yes_off");
        }
        return claimed;
    }

private:
    Button* crown_ = nullptr;
};

TEST_F(Goals, TheTenthKillCanBeClaimedOnce) {
    const auto kill = [] { AchievementManager::getInstance()->handleAchieveUpdate(ACHIEVEMENT_TOTAL_MONSTER_KILL, 1); };
    for (int kills = 0; kills < 9; ++kills) {
        kill();
    }
    // Nine kills are one short of the goal, so the tenth alone makes the difference.
    EXPECT_FALSE(crownIsLit());
    kill();

    tap("btn_record_off");
    EXPECT_TRUE(showsText("(10/10)"));
    EXPECT_EQ(claimAll(), 1);
    EXPECT_GT(game->getDiamon(), 0);
    EXPECT_FALSE(crownIsLit());

    for (int page = 0; page < 5; ++page) {
        dragListUp(500);
        EXPECT_EQ(tappable(claimButton), 0) << "rows that have just come into view";
    }
}

TEST_F(Goals, TheFirstDaysQuestsAndTheirBoxCanBeClaimedOnceEach) {
    QuestManager* quests = QuestManager::getInstance();
    tap("btn_record_off");
    tap("tab_right_off");
    EXPECT_TRUE(showsText("Day 1: Full Pockets")) << "the last block of the day";
    EXPECT_EQ(tappable("quest/btn_quest00_off"), 2) << "later days are locked";
    EXPECT_FALSE(crownIsLit());

    // Ten steps complete one of the three quests of the block.
    for (int i = 0; i < 10; ++i) {
        quests->handleQuestUpdate(QUEST_KEY_I_TOTAL_WALK_COUNT, 1);
    }
    tap("quest/btn_quest00_off");
    EXPECT_TRUE(showsText("Quests done: 1/3"));
    EXPECT_EQ(claimAll(), 1);
    EXPECT_FALSE(crownIsLit());

    // Three kills and three fellows complete the other two, which makes three claims with the box
    // that the full block opens.
    for (int i = 0; i < 3; ++i) {
        quests->handleQuestUpdate(QUEST_KEY_A_TOTAL_MONSTER_KILL_COUNT, 1);
        quests->handleQuestUpdate(QUEST_KEY_E_TOTAL_FELLOW_COUNT, 1);
    }
    tap("quest/btn_quest00_on");
    EXPECT_EQ(claimAll(), 3);
    EXPECT_TRUE(showsText("Reward claimed!"));
    EXPECT_EQ(game->getDiamon().toString(), "5");
    EXPECT_EQ(game->getGachaCount(GACHA_GET_FORTIFIED_SWORD), 1);
}

TEST_F(Goals, PastItsLastDayTheCalendarOpensOnTheLastBlockAndTurnsBack) {
    // Day 40 lies past the end of the calendar, which stops at day 28 and so has no arrow to the
    // right.
    QuestManager::getInstance()->setDay(40);
    tap("btn_record_off");
    tap("tab_right_off");
    session.wait(1);
    EXPECT_TRUE(showsText("Day 28: Living Legend"));
    EXPECT_EQ(tappable("quest/btn_arrow_r_off"), 0);

    tap("quest/btn_arrow_l_off");
    tap("quest/btn_quest04_off");
    EXPECT_TRUE(showsText("Day 19:"));
    EXPECT_EQ(tappable("quest/btn_arrow_r_off"), 1);
}

}  // namespace
}  // namespace dunmarrow
