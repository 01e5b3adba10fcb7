#include "game/stage/StageTest.h"

namespace dunmarrow {
namespace {

using BoardSoak = StageTest;

/// Strong enough to fell a monster in a few blows, with a different share of the equipment on every stage.
void outfitFor(int stage) {
    for (const HeroEquip kind : each(EQUIP_TOTAL)) {
        game().setEquipCount(kind, randomBelow(3) == 0 ? totalEquip[kind].maxCount : 0);
    }
    game().setEquipCount(DOUBLE_EDGED_SWORD, 0);
    if (stage < 10) game().setEquipCount(SWORD, 0);  // It would clear the stage before the first turn.
    game().setEquipCount(HALF_BROKEN_HEART, totalEquip[HALF_BROKEN_HEART].maxCount);
    game().setGachaCount(GACHA_GET_FORTIFIED_SWORD, std::min(stage * stage * stage / 10, 9999));
    game().setBunnyBonus(stage % 3 == 0);
    game().setKingBonus(stage % 4 == 0);
    game().saveBonusTurn(GameManager::bonusRoomTurns);
}

TEST_F(BoardSoak, EveryTurnOfTheBotLeavesTheBoardInOrder) {
    const auto cleared = [] { return game().getGameStatus() == GAME_STATUS_CLEAR; };
    // Every board size, every number of monsters and floors, and the bosses that come in pairs.
    for (const int stage : {1, 3, 12, 16, 20, 24, 25, 30, 36, 39, 45, 52, 59, 62, 77, 79}) {
        outfitFor(stage);
        enter(stage);
        for (int turn = 1; !cleared(); ++turn) {
            SCOPED_TRACE(format("stage %d, turn %d", stage, turn));
            ASSERT_LT(turn, 500);
            ASSERT_NO_FATAL_FAILURE(expectBoardAtRest());

            game().setHeart(99);
            ASSERT_TRUE(drive::playBoardTurn(session));
            ASSERT_TRUE(board().isBusy());
            session.waitUntil([&] { return cleared() || drive::boardAwaitsRoute(); }, "the turn's end");
        }
        game().stageEndHandle();
    }
}

}  // namespace
}  // namespace dunmarrow
