/*
 * Checks quests, achievements, player rank and the daily login. Progress enters through game calls
 * or handleQuestUpdate, and rewards are claimed by calls that return the text to show, or an empty
 * string if there is nothing to pay. Time is moved on the session's host clock, and reload() shows
 * which results were really saved.
 */
#include "framework/ui/Ui.h"
#include "game/state/PlayerRankManager.h"
#include "game/state/StateTest.h"

namespace dunmarrow {
namespace {

using Goals = StateTest;

TEST_F(Goals, CountersCountSumOrKeepTheLargestButNotWhileLoading) {
    // The larger value comes first, so the maximum must survive a smaller one. The same two
    // updates give 2 as a count, 12000 as a sum and 7000 as a maximum.
    for (int value : {7000, 5000}) {
        quests.handleQuestUpdate(QUEST_KEY_D_TOTAL_ATTACK_COUNT, value);
        quests.handleQuestUpdate(QUEST_KEY_B_TOTAL_DAMAGE_COUNT, TrillionNumber(value));
        quests.handleQuestUpdate(QUEST_KEY_C_MAX_DAMAGE_IN_ONE_TURN, TrillionNumber(value));
    }
    quests.handleQuestUpdate(QUEST_KEY_G_TARGET_FELLOW_GET, CHARACTER_TYPE_KNIGHT, 1);
    // Does not fit in 32 bits, and lies between the first and the second money target.
    game.setCoin(5'000'000'000);
    game.setMyCurrentScene(SCENE_LOADING);
    // Sent while the loading scene is current, so it must be ignored: the count below stays 2, not
    // 3.
    quests.handleQuestUpdate(QUEST_KEY_D_TOTAL_ATTACK_COUNT, 1);
    reload();

    EXPECT_EQ(quests.getQuestData_int(QUEST_KEY_D_TOTAL_ATTACK_COUNT), 2);
    EXPECT_EQ(quests.getQuestData_TrillionNumber(QUEST_KEY_B_TOTAL_DAMAGE_COUNT), 12000);
    EXPECT_EQ(quests.getQuestData_TrillionNumber(QUEST_KEY_C_MAX_DAMAGE_IN_ONE_TURN), 7000);
    EXPECT_TRUE(quests.checkAchiveTypeQuest(1, QUEST_KEY_G_TARGET_FELLOW_GET, CHARACTER_TYPE_KNIGHT));
    EXPECT_FALSE(quests.checkAchiveTypeQuest(1, QUEST_KEY_G_TARGET_FELLOW_GET, CHARACTER_TYPE_WIZARD));
    const auto& money = totalAchievement[ACHIEVEMENT_MAX_MONEY_GET].levels;
    EXPECT_TRUE(achievements.checkAchiveTypeAchievement(money[0]));
    EXPECT_FALSE(achievements.checkAchiveTypeAchievement(money[1]));
}

TEST_F(Goals, SwordsGainedAddUpBeyondWhatCanBeHeld) {
    EXPECT_TRUE(game.addTotalAtkItem(97, true));
    // Sets the stock without counting as a gain or a loss in the totals.
    game.setTotalAtkItem(90);
    // Only 9 of the 20 fit between 90 and the limit of 99, and only those count: 97 + 9 = 106.
    EXPECT_FALSE(game.addTotalAtkItem(20, true));
    reload();
    EXPECT_EQ(game.getTotalAtkItem(), 99);
    EXPECT_EQ(quests.getQuestData_int(QUEST_KEY_U_TOTAL_ITEM_SWORD_GET_IN_ONE_PLAY), 106);
    EXPECT_EQ(achievements.getAchieveData_int(ACHIEVEMENT_TOTAL_SWORD_ITEM_GET), 106);
}

TEST_F(Goals, EachRewardIsPaidOnce) {
    constexpr int skillsRow = 10;
    EXPECT_EQ(quests.getFinalReward(0, 1), "You got Diamond ×5!");
    EXPECT_NE(quests.getChildReward(0, 3, 2), "");
    EXPECT_NE(achievements.getReward(skillsRow), "");
    // The flags are checked under their literal keys, because a renamed key would make rewards
    // that were already claimed payable again.
    EXPECT_TRUE(stored::loadFlag("QUEST_CHILD_PROGRESS_COMPLETE_KEY_[day:2 group:2]"));
    EXPECT_TRUE(stored::loadFlag("ACHIEVE_PROGRESS_COMPLETE_KEY_[45]_KEY_AC_TOAL_SKILL_TYPE_GET"));
    reload();

    EXPECT_EQ(quests.getFinalReward(0, 1), "");
    EXPECT_EQ(quests.getChildReward(0, 3, 2), "");
    EXPECT_EQ(achievements.getReward(skillsRow), "");
    // Unchanged by the second round of claims. Five of the diamonds are the final reward's.
    EXPECT_EQ(game.getDiamon(), 8);
    EXPECT_EQ(game.getGachaCount(GACHA_BUNNY_ROOM_BONUS), 1);
}

TEST_F(Goals, AnItemAtItsMaximumIsPaidInTicketsWhichAreExplainedOnce) {
    // The owner passed along is the current scene, on which the tips are shown as well.
    game.inputFirstTimeGetTicketCallback([&] { game.showFirstTimeGetTicketTips(scene()); }, scene());
    game.setGachaCount(GACHA_BUNNY_ROOM_BONUS, totalGacha[GACHA_BUNNY_ROOM_BONUS].maxCount);
    // The same claim that yields the item in the test before is converted here, since the item is
    // already at its maximum.
    EXPECT_EQ(quests.getChildReward(0, 3, 2), "You got Upgrade Ticket ×3!");
    EXPECT_EQ(game.getUpgradeTicket(), 3);

    drive("until button select/result/btn_ok_off.png\nwait 1\ntap select/result/btn_ok_off.png\nwait 1");
    quests.getChildReward(0, 1, 1);
    // After the explanation is closed, a further reward must not open it again. The wait gives a
    // pop-up time to appear before the buttons are listed.
    EXPECT_EQ(drive("wait 2\nbuttons"), "");
}

TEST_F(Goals, EveryQuestStatesItsTargetOrItsClass) {
    for (const DAY_QUEST& day : totalDayQuest) {
        for (const QUEST& quest : day.children) {
            const std::string text = QuestManager::getQuestText(quest.type, quest.target, quest.character);
            // A quest for getting a fellow has no number to show, so its text has to contain the
            // character's name. The others must contain the target as the game formats it.
            const std::string subject = quest.type == QUEST_KEY_G_TARGET_FELLOW_GET
                                            ? localized("CHARACTER_NAME_TEXT", quest.character)
                                            : QuestManager::questToTrillionNumberValue(quest.type, quest.target);
            EXPECT_NE(text.find(subject), std::string::npos) << text;
        }
    }
}

TEST_F(Goals, ExperiencePoursThroughRanksAndTheRankIsReported) {
    PlayerRankManager& rank = *PlayerRankManager::getInstance();
    rank.addRankExp(160);
    // One gain can pay for several ranks, so the step is repeated until the rest is too small. Of
    // the 160 points 150 are used up on the way to rank 2, and 10 remain.
    while (rank.checkCanUpRank()) {
        rank.rankUpHandle();
    }
    rank.addExpHandle();
    rank.savePlayerRankData();
    EXPECT_EQ(std::pair(rank.getmyRank(), rank.getmyExp()), std::pair(2, 10));
    EXPECT_EQ(achievements.getAchieveData_int(ACHIEVEMENT_MAX_RANK), 2);

    // At the highest rank no amount of experience allows another step, which also ends a loop like
    // the one above.
    rank.setRankAndExp(maxPlayerRank, 5'000'000);
    EXPECT_FALSE(rank.checkCanUpRank());
}

TEST_F(Goals, ALoginDayIsCountedOnceThoughItsBonusIsStillWaiting) {
    EXPECT_EQ(quests.getMyDay(), 1);
    // Exactly 24 hours are not yet enough; the one second added below makes the new day.
    session.host().moveClock(86400);
    game.updateDailyLoginTime();
    EXPECT_FALSE(saves.checkDailyBonusNeedShow());

    session.host().moveClock(1);
    game.updateDailyLoginTime();
    // The repeated call at the same time must not count a second day, although the bonus has not
    // been collected.
    game.updateDailyLoginTime();
    EXPECT_EQ(quests.getMyDay(), 2);
    EXPECT_EQ(saves.loadLoginBonusDay(), 0);
    EXPECT_TRUE(saves.checkDailyBonusNeedShow());

    // In 32 bits this would be no time at all.
    session.host().moveClock(1LL << 32);
    game.updateDailyLoginTime();
    EXPECT_EQ(quests.getMyDay(), 3);
    EXPECT_GT(saves.getVideoDiamondDiffTime(), 1LL << 32);
}

TEST_F(Goals, TheLoginPopUpFollowsThePlayerIntoTheNextScene) {
    game.setMyCurrentScene(SCENE_WORLD_MAP);
    game.dailyLogin();
    EXPECT_TRUE(game.isDailyLoginOpen());
    // The pop-up belongs to the scene that is left and goes with it, so it counts as closed and
    // can be shown again in the new one.
    enter(make<Scene>());
    EXPECT_FALSE(game.isDailyLoginOpen());

    game.dailyLoginShow();
    drive("until button select/result/btn_ok_off.png\ntap select/result/btn_ok_off.png\nwait 3");
    EXPECT_EQ(game.getDiamon(), 4);
    // Collecting the bonus, and not merely showing it, is what settles it.
    EXPECT_FALSE(saves.checkDailyBonusNeedShow());
}

}  // namespace
}  // namespace dunmarrow
