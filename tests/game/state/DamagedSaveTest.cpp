/*
 * Damages saved values and checks that the game still loads into a state within its limits.
 * playAWhile fills the store through ordinary game calls, a test then overwrites values under
 * their keys, and reload() makes the managers read them again. The two expectValid methods say
 * what may come out: the collection has to stay in range, and a run is either dropped or kept with
 * its board unchanged.
 */
#include <set>

#include "engine/services/Store.h"
#include "game/state/PlayerRankManager.h"
#include "game/state/StateTest.h"

namespace dunmarrow {
namespace {

// Both limits are allowed values. Returning an AssertionResult lets EXPECT_TRUE print the value
// and its range instead of a bare "false".
testing::AssertionResult within(int value, int lowest, int highest) {
    if (value >= lowest && value <= highest) return testing::AssertionSuccess();
    return testing::AssertionFailure() << value << " is outside " << lowest << ".." << highest;
}

class DamagedSave : public StateTest {
protected:
    /// Leaves a run in the middle of a walk, with something under every kind of key.
    void playAWhile() {
        game.gameOverResetBuff();
        game.dailyLogin();
        saves.clearLoginBonusRewardData();
        game.watchAdsHandle(ADS_TYPE_KING_ROOM);
        game.addGacha(GACHA_NINJA);
        game.addEquip(SPEED_SHOES);
        run.setTutorial(0);
        run.saveBoxRoomBoxCount(3);
        storeBoard(4);
        run.startRouteHanlde();
        // Changes a heart inside the walk that has just been started, so that the store also holds
        // changes logged on the way.
        run.logChanges([&] { game.deductHeart(1); });
        game.addMonsterKillCount();
    }

    void expectValidCollection() {
        for (const HERO_DATA& hero : totalHero) {
            // Levels start at 1, whereas the attack upgrades and the counts below start at 0.
            EXPECT_TRUE(within(game.getMyHeroLevel(hero.type), 1, hero.maxLevel));
            EXPECT_TRUE(within(game.getMyHeroAtkUpLevel(hero.type), 0, hero.maxAtkLevel));
            EXPECT_TRUE(within(saves.loadDataFellow(hero.type), 0, 1));
        }
        for (const EQUIP_DATA& kind : totalEquip) {
            EXPECT_TRUE(within(game.getEquipCount(kind.id), 0, kind.maxCount));
        }
        for (const GACHA_DATA& item : totalGacha) {
            EXPECT_TRUE(within(game.getGachaCount(item.id), 0, item.maxCount));
        }
        for (const SKILL_DATA& skill : totalSkill) {
            EXPECT_TRUE(within(game.getSkillCount(skill.id), 0, skill.maxLevel));
        }
        EXPECT_TRUE(within(game.getUpgradeTicket(), 0, stored::maxCount));
        EXPECT_TRUE(within(saves.loadMaxStage(), 0, stageCount));
        EXPECT_TRUE(within(saves.getResultData().stage, 0, stageCount));
        // Here -1 is a valid value, and the last day has the index loginBonusDays - 1.
        EXPECT_TRUE(within(saves.loadLoginBonusDay(), -1, SaveLoadManager::loginBonusDays - 1));
        EXPECT_TRUE(within(quests.getMyArea(), 0, questAreaCount - 1));
    }

    void expectValidRun() {
        // A loaded run must have at least one heart, so a stored 0 may not survive the loading.
        EXPECT_TRUE(within(game.getHeart(), 1, game.getFinalHeartSlot()));
        EXPECT_TRUE(within(game.getTreasureKey(), 0, game.getTreasurekeySlot()));
        EXPECT_TRUE(within(game.getTotalAtkItem(), 0, GameManager::maxAtkItems));
        EXPECT_TRUE(within(game.getFinalRouteMaxStep(), GameManager::minRouteSteps, GameManager::maxRouteSteps));
        EXPECT_TRUE(within(game.getGameOverRebornCount(), 0, GameManager::continuesPerRun));
        EXPECT_TRUE(within(game.getCurrentStage(), 0, stageCount));
        EXPECT_TRUE(within(run.getTutorial(), 0, CurrentGameManager::tutorialSteps - 1));
        EXPECT_TRUE(within(run.loadOpenedBoxData(0), -1, EQUIP_TOTAL - 1));
        EXPECT_TRUE(within(run.loadBoxRoomBoxCount(), -1, CurrentGameManager::boxSlots));
        // A dropped run has no board to compare. The ranges above hold in both cases.
        if (!run.checkInCurrentGame()) return;

        // From here on the values are exact: if the run is kept, the damage must not show in the
        // board that playAWhile stored.
        EXPECT_EQ(run.getGameStage(), 3);
        EXPECT_EQ(run.getGameStageFloor(), 1);
        EXPECT_EQ(run.getHeroLocation(), 3);
        EXPECT_EQ(run.getBlockDataList().at(0).buffType, BUFF_TYPE_TOTAL);
        EXPECT_EQ(run.getBuffBlockList().at(0).cell, 9);
        EXPECT_EQ(run.getFellowDataList(), std::vector{CHARACTER_TYPE_KNIGHT});
        // at() throws on an empty list, so a lost monster fails the test instead of reading past
        // the end.
        const CurrentMonsterData& monster = run.getMonsterDataList().at(0);
        EXPECT_EQ(std::tie(monster.location, monster.sizeType, monster.type),
                  std::tuple(22, MONSTER_SIZE_TYPE_SMALL, PLANT));
        EXPECT_EQ(monster.hp, "5");
    }
};

TEST_F(DamagedSave, AnyOneBadValueStillLoadsIntoAValidState) {
    playAWhile();
    // A copy, which stays whole while the store is damaged.
    const auto intact = store().values();

    // Keys that differ only in their index are read by the same code, so the first stands for all.
    std::set<std::string> families;
    for (const auto& [key, value] : intact) {
        // A key without a bracket is its own family, since find then returns npos and substr takes
        // the whole key. With one, "CURRENT_TARGET_MONSTER_LOCATE_ID_[0]" is cut before the
        // bracket, and later indices are skipped because insert reports a duplicate.
        if (!families.insert(key.substr(0, key.find('['))).second) continue;
        // One text that is no number, one value below the usual ranges and the largest 32-bit
        // signed integer, which overflows if anything is added to it.
        for (const char* damage : {"rubbish", "-1", "2147483647"}) {
            SCOPED_TRACE(key + " = " + damage);
            // Puts the recorded values back first, so that only one of them is bad at a time.
            for (const auto& [name, text] : intact) {
                store().setString(name, text);
            }
            stored::save(key, damage);
            reload();
            // The route belongs to a run, so it is read only if the damage has left one.
            if (run.checkInCurrentGame()) run.loadRouteData();
            expectValidCollection();
            expectValidRun();
            // Stops at the first damage that gets through; the trace names its key and value.
            ASSERT_FALSE(HasFailure());
        }
    }
}

TEST_F(DamagedSave, ABadBoardStartsItsStageAfreshWithTheCollectionIntact) {
    playAWhile();
    // With no hearts stored, the startingHearts below can only come from the fresh start.
    game.setHeart(0);
    stored::save("CURRENT_TARGET_MONSTER_LOCATE_ID_[0]", 42);
    reload();

    // One impossible monster cell discards the whole board, but the stage number is kept, so the
    // player does not fall back to an earlier stage.
    EXPECT_FALSE(run.checkInCurrentGame());
    EXPECT_EQ(game.getCurrentStage(), 3);
    EXPECT_EQ(game.getHeart(), GameManager::startingHearts);
    EXPECT_EQ(game.getGachaCount(GACHA_NINJA), 1);
    EXPECT_EQ(game.getEquipCount(SPEED_SHOES), 1);
}

TEST_F(DamagedSave, ABadRankIsNoRank) {
    // The experience has 20 digits and exceeds even an unsigned 64-bit integer. Neither value is
    // cut to the nearest limit: both read as 0.
    drive("set PLATER_RANK_KEY 31\nset PLAYER_RANK_EXP_KEY 99999999999999999999");
    EXPECT_EQ(PlayerRankManager::getInstance()->getmyRank(), 0);
    EXPECT_EQ(PlayerRankManager::getInstance()->getmyExp(), 0);
}

}  // namespace
}  // namespace dunmarrow
