/*
 * Generates boards over and over and checks the rules that must hold for them whatever the random
 * numbers are. makeBoard starts a stage from a fresh run, regenerate renews the blocks of the
 * present board, and expectSoundBoard compares the monsters, the hero and the blocks with one
 * another. The remaining tests fix one rule each: where a new monster may land, what bonus rooms
 * add and how many hearts a stage gives out.
 */
#include <map>
#include <set>

#include "game/stage/StageTest.h"
#include "game/stage/rules/MonsterManager.h"
#include "game/state/CurrentGameManager.h"

namespace dunmarrow {
namespace {

using Generation = StageTest;

void makeBoard(int stageNumber) {
    CurrentGameManager::getInstance()->resetCurrentHandle();
    // Stages are counted from 1 in these tests but stored from 0, so stage 3 is set as 2.
    game().setCurrentStage(stageNumber - 1);
    Panel::create();
}

void regenerate() {
    rules().refreshBlock();
    rules().generateNewPanel();
}

int countOf(BuffType item) {
    return static_cast<int>(
        std::ranges::count(rules().getBlockList(), item, [](const Block* block) { return block->getBuffType(); }));
}

// Uses fatal assertions, which leave only this function. Callers therefore wrap it in
// ASSERT_NO_FATAL_FAILURE, or they would carry on with a broken board.
void expectSoundBoard() {
    const int hero = rules().getMyHero()->getLocation();
    std::map<int, int> monstersOn;
    for (const Monster* each : rules().getMonsterList()) {
        ASSERT_TRUE(rules().grid().fits(each->getMonsterSizeType(), each->getLocation()));
        for (const int cell : footprintCells(each->getMonsterSizeType(), each->getLocation())) {
            // Counts instead of marking, so two monsters that share a cell give 2 and fail below.
            // A cell without a monster reads as 0, since the map creates missing entries with that
            // value.
            ++monstersOn[cell];
        }
    }
    for (const Block* block : rules().getBlockList()) {
        const int cell = block->getTag();
        ASSERT_EQ(monstersOn[cell], block->isMonsterBlock() ? 1 : 0) << cell;
        ASSERT_EQ(block->getBlockEventType() == BLOCK_EVENT_TYPE_HERO, cell == hero) << cell;
        // A monster's cell must not keep the picture of an event beneath it.
        ASSERT_FALSE(block->isMonsterBlock() && block->getMyEventImg()) << cell;
    }
    // One open neighbour is enough for the hero to have a first step.
    ASSERT_TRUE(std::ranges::any_of(rules().grid().neighbours(hero),
                                    [](int cell) { return !rules().getPanelBlock(cell)->isBlockBlocked(); }));
    ASSERT_LE(countOf(BUFF_TYPE_TREASURE_KEY), 1);
    ASSERT_LE(countOf(BUFF_TYPE_COFFIN_RANDOM_FELLOW), 3);
}

TEST_F(Generation, EveryStagesBoardsLeaveTheHeroAStepAndNeverOverlap) {
    for (int stage = 1; stage <= stageCount; ++stage) {
        SCOPED_TRACE(stage);
        makeBoard(stage);
        ASSERT_NO_FATAL_FAILURE(expectSoundBoard());

        for (int round = 0; round < 40; ++round) {
            // Corners are where road blocks wall a hero in.
            const int corner = round % 2 == 0 ? 0 : rules().getPanelTotalBlockNum() - 1;
            // For the first 30 rounds the hero alternates between the first and the last cell; the
            // last ten put him anywhere.
            rules().getMyHero()->setLocation(round < 30 ? corner : randomBelow(rules().getPanelTotalBlockNum()));
            // Runs through the floors in turn: with two floors, rounds 0, 1 and 2 give floors 1, 2
            // and 1.
            game().setCurrentFloor(1 + round % game().getFinalFloor());
            for (Monster* each : rules().getMonsterList()) {
                each->setIsDead(true);
            }
            // The order matters here: the blocks are cleared first, then the monsters are placed,
            // and the rest of the board is generated around them.
            rules().refreshBlock();
            game().getMonsterManager()->resetMonsterSpawn();
            rules().rebornMonster();
            rules().generateNewPanel();
            ASSERT_NO_FATAL_FAILURE(expectSoundBoard());

            const int anchor = monster().getLocation();
            ASSERT_NE(rules().monsterEscapeToNewBlock(&monster()), anchor);
            // The escaped monster may have landed on items. Its footprint is cleared before the
            // board is checked again, because a monster's cell that still holds a picture counts
            // as a failure.
            rules().bossClearPanel(&monster());
            ASSERT_NO_FATAL_FAILURE(expectSoundBoard());
        }
        session.step();
    }
}

TEST_F(Generation, ANewMonsterLandsOnFellowsOnlyWhenItMustAndNeverOnTheHero) {
    makeBoard(3);
    const int hero = rules().getMyHero()->getLocation();
    for (int cell = 0; cell < rules().getPanelTotalBlockNum(); ++cell) {
        // Fills the board with fellows except under the monster, which leaves its present
        // footprint as the one place free of them.
        if (!monster().covers(cell)) rules().createFellow(cell, CHARACTER_TYPE_WARRIOR, false, false);
    }
    const int onlyGap = monster().getLocation();
    monster().reborn();
    EXPECT_EQ(rules().getAvailableMonsterBlock(false, &monster()), onlyGap);

    // With the gap closed as well, the monster has to land on fellows. More than five different
    // anchors in fifty attempts show that the place is then chosen at random, while the hero's
    // cell stays barred.
    rules().createFellow(onlyGap, CHARACTER_TYPE_WARRIOR, false, false);
    std::set<int> anchors;
    for (int attempt = 0; attempt < 50; ++attempt) {
        anchors.insert(rules().getAvailableMonsterBlock(false, &monster()));
        ASSERT_FALSE(monster().covers(hero));
    }
    EXPECT_GT(anchors.size(), 5u);
}

TEST_F(Generation, BonusRoomsAddTheirCellsAndSpendTheirTurns) {
    game().setBunnyBonus(true);
    game().setKingBonus(true);
    game().saveBonusTurn(3);
    makeBoard(4);
    // Two rooms spend one turn each, so 3 becomes 1.
    EXPECT_EQ(game().getBonusTurn(), 1);
    EXPECT_EQ(countOf(BUFF_TYPE_WILD_GRASS), 3);
    EXPECT_EQ(countOf(BUFF_TYPE_MONEY_SMALL), 0);
    const auto bonusCells =
        std::ranges::count_if(rules().getBlockList(), [](const Block* block) { return block->isBonusBlock(); });
    EXPECT_THAT(bonusCells, testing::AllOf(testing::Ge(4), testing::Le(6)));
}

TEST_F(Generation, AStagePlacesNoMoreHeartsThanItsNumber) {
    makeBoard(2);
    int hearts = 0;
    // The board from makeBoard is counted first and regenerate runs after each count, so the sum
    // covers twenty boards. It must be the stage's number over all of them together, not per
    // board.
    for (int round = 0; round < 20; ++round, regenerate()) {
        hearts += countOf(BUFF_TYPE_HEART);
    }
    EXPECT_EQ(hearts, 2);
}

}  // namespace
}  // namespace dunmarrow
