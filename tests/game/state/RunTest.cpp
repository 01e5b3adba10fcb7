/*
 * Plays short runs through the game's singleton managers and checks which values survive a
 * restart. A test stores a board, changes the run's totals and calls reload(), which reads the
 * store back into those same managers. The later tests also log a walk with startRouteHanlde() and
 * the route calls, then resume and compare the totals with a copy taken beforehand. Expectations
 * placed before a reload look at memory, the ones after it at what was read back.
 */
#include "game/state/StateTest.h"

namespace dunmarrow {
namespace {

class Runs : public StateTest {
protected:
    // std::tuple deduces plain value types here, so the result is a copy that later changes leave
    // alone. A total that a walk can change is covered by the tests below only if it is listed
    // here.
    auto totals() const {
        return std::tuple(game.getCoin(), game.getTotalAtkItem(), game.getBuffMoveStep(), game.getHeart(),
                          game.getTreasureKey(), game.getEquipCount(SHIELD_BOOK), game.getContinueAtkCount(),
                          game.getMaxCoinGetInOneTurn(), game.runRecord().kills, game.getTotalWalkRoute(),
                          game.getMonsterManager()->getMonsterRemainThisFloor());
    }

    // Loads the stored run, lets loadRouteData() take the walk back, then loads again, so that the
    // totals compared afterwards have come through the store.
    void resume() {
        reload();
        game.setMyCurrentScene(SCENE_LOADING);
        // The loading screen's own board walks in the meantime.
        run.startRouteHanlde();
        run.loadRouteData();
        reload();
    }
};

TEST_F(Runs, GivingUpPaysForTheWholeRunEvenAfterARestart) {
    storeBoard(4);
    recruit(CHARACTER_TYPE_WIZARD, 4);
    // The result is dropped: the call is made while the four recruited wizards are there, before
    // the party is cleared and only three come back.
    game.getLargestFellowCount();
    party.clearFellowList();
    recruit(CHARACTER_TYPE_WIZARD, 3);
    game.addEquip(SHIELD_BOOK);
    game.runRecord().largestAttack = 123456;
    for (int kill = 0; kill < 5; ++kill) {
        game.addMonsterKillCount();
    }
    game.setCoin(9000);
    // Empties the record in memory, so the 123456 expected below has to come from the store.
    game.runRecord() = {};
    reload();

    game.giveUpHandle();
    // Checked before the reload, so giving up must drop the shield in memory too.
    EXPECT_FALSE(party.hasShield());
    reload();
    const ResultData result = saves.getResultData();
    EXPECT_EQ(result.experience, 16);
    EXPECT_EQ(result.largestAttack, "123456");
    EXPECT_EQ(game.getCoin(), 64);
    EXPECT_EQ(game.runRecord().largestAttack, 0);
    EXPECT_EQ(game.getSumAllEquipCount(), 0);
    EXPECT_EQ(saves.loadDataFellow(CHARACTER_TYPE_KNIGHT), 1);
    EXPECT_EQ(saves.loadDataFellow(CHARACTER_TYPE_WIZARD), 0);
    // The single addEquip above counted for both quests. Giving up sets this one back to 0, while
    // the next keeps its 1.
    EXPECT_EQ(quests.getQuestData_int(QUEST_KEY_R_TOTAL_EQUIP_GET_IN_ONE_GAME), 0);
    EXPECT_EQ(quests.getQuestData_int(QUEST_KEY_Q_TOTAL_EQUIP_GET_COUNT), 1);
}

TEST_F(Runs, NeitherALostRunNorTheFinishedTutorialCanBeResumed) {
    storeBoard(4);
    game.addEquip(SPEED_SHOES);
    reload();
    // Shows that there was a run to resume, without which the later EXPECT_FALSE would prove
    // nothing.
    ASSERT_TRUE(run.checkInCurrentGame());
    game.gameOverResetBuff();
    reload();
    EXPECT_FALSE(run.checkInCurrentGame());
    EXPECT_TRUE(saves.getResultData().isOpen);
    EXPECT_EQ(quests.getQuestData_int(QUEST_KEY_R_TOTAL_EQUIP_GET_IN_ONE_GAME), 1) << "only giving up resets it";

    storeBoard(1);
    run.rememberPlayerInTutorial(false);
    reload();
    EXPECT_FALSE(run.checkInCurrentGame());
}

TEST_F(Runs, AContinueIsStoredTogetherWithItsHearts) {
    storeBoard(4);
    game.deductHeart(3);
    run.rememberPlayerInGameOver();
    reload();
    ASSERT_TRUE(game.isGameOvered());

    // Nothing is saved explicitly between this call and the reload, so continueRun() itself has to
    // store the hearts, the end of the game over and the count of 1.
    game.continueRun();
    reload();
    EXPECT_FALSE(game.isGameOvered());
    EXPECT_FALSE(run.checkInGameOver());
    EXPECT_EQ(game.getHeart(), 3);
    EXPECT_EQ(game.getGameOverRebornCount(), 1);
}

TEST_F(Runs, AResumeTakesBackEverythingThatTheWalkDid) {
    storeBoard(4);
    game.getMonsterManager()->setMonsterRemainThisFloor(2);
    game.setCoin(10);
    game.setHeart(2);
    game.setTotalAtkItem(98);
    game.setContinueAtkCount(4);
    game.addEquip(SHIELD_BOOK);
    game.setEquipCount(THICK_ARMOR, 1);
    game.setGachaCount(GACHA_UNLOCK_THICK_ARMOR, 1);
    const auto before = totals();

    // In this order each total meets its floor or its ceiling on the way.
    run.startRouteHanlde();
    // Asks for 400 with only 10 coins there. Giving back the 400 asked for, not the 10 taken,
    // would leave too many.
    run.logChanges([&] { game.deductCoinWithBuff(400, false); });
    run.logChanges([&] { game.addCoinWithBuff(80); });
    run.logChanges([&] { game.deductCoinWithBuff(400, false); });
    run.logChanges([&] { game.addHeart(5); });
    run.logChanges([&] { game.deductRouteStep(9); });
    run.logChanges([&] { game.addRouteStep(1); });
    run.logChanges([&] { game.addTreasureKey(3); });
    run.logChanges([&] { party.setShield(false), game.deductEquip(SHIELD_BOOK); });
    game.setTotalWalkRoute(6);
    run.updateRouteToAttackingMonster();
    game.addMonsterKillCount();
    // Both the inner and the outer log see this one gain, which must be taken back once, not
    // twice.
    run.logChanges([&] { run.logChanges([&] { game.addTotalAtkItem(7, true); }); });
    run.logChanges([&] { game.deductHeart(9); });
    // Changed outside logChanges(), as the walked route was, yet the 4 from before has to return.
    game.setContinueAtkCount(0);

    resume();
    EXPECT_EQ(totals(), before);
    // What the first resume took back must not be taken back a second time.
    resume();
    EXPECT_EQ(totals(), before);
}

TEST_F(Runs, UndoingNeverEndsTheRunNorGivesWhatWasNotTaken) {
    storeBoard(4);
    game.setHeart(1);
    const auto before = totals();

    run.startRouteHanlde();
    // The coins are taken first, and the entry then holds the amount that the call returned, not
    // the 400 asked for.
    run.updateRoute(DEBUFF_TYPE_MONEY_BIG, game.deductCoinWithBuff(400, false).toString());
    game.addCoinWithBuff(15);
    run.updateRoute(BUFF_TYPE_MONEY_SMALL);
    run.updateRoute(BUFF_TYPE_SHOE, 0);
    // The one heart becomes 2 and then 1 again. Undoing the gain before the loss would pass
    // through 0, which must not end the run.
    run.updateRoute(BUFF_TYPE_HEART, game.addHeart(1));
    run.updateRoute(BUFF_TYPE_HERO_TRAP, game.deductHeart(1));
    // A fight is logged but no kill counted, so the undo must leave the kills and the remaining
    // monsters alone.
    run.updateRouteToAttackingMonster();

    resume();
    EXPECT_EQ(totals(), before);
    EXPECT_FALSE(game.isGameOvered());
}

TEST_F(Runs, AKillBeforeTheWalkIsTakenBackWithIt) {
    storeBoard(4);
    game.getMonsterManager()->setMonsterRemainThisFloor(2);
    const auto before = totals();
    // Counted before the route starts but after the totals were copied, so the resume has to undo
    // it as well.
    game.addMonsterKillCount();
    run.startRouteHanlde();

    resume();
    EXPECT_EQ(totals(), before);
}

TEST_F(Runs, EachClearedStageHasAFreshBoxRoom) {
    storeBoard(4);
    run.rememberPlayerInBoxRoom();
    run.saveBoxRoomBoxCount(4);
    run.saveRecentBoxText("A whetstone!");
    reload();
    // Proves that the 4 was stored, so that finding no box in the next stage means it was cleared.
    EXPECT_EQ(run.loadBoxRoomBoxCount(), 4);

    run.resetCurrentHandle();
    storeBoard(5);
    run.rememberPlayerInBoxRoom();
    EXPECT_EQ(run.loadBoxRoomBoxCount(), CurrentGameManager::noBox);
    EXPECT_EQ(run.loadRecentBoxText(), "");
}

}  // namespace
}  // namespace dunmarrow
