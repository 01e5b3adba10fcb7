/// The real game, brought to a stage whose board the test lays out itself.
#pragma once

#include <vector>

#include <gmock/gmock.h>

#include "drive/board/BoardPlay.h"
#include "game/stage/board/Block.h"
#include "game/stage/board/Panel.h"
#include "game/stage/figures/Fellow.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/GameManager.h"
#include "game/state/RunSnapshot.h"
#include "support/GameTest.h"

namespace dunmarrow {

using namespace GameConstant;

inline GameManager& game() {
    return *GameManager::getInstance();
}
inline PanelManager& rules() {
    return *PanelManager::getInstance();
}
inline Panel& board() {
    return *drive::findShown<Panel>();
}
inline Monster& monster(int index = 0) {
    return *rules().getMonsterList().at(index).get();
}

/// Launches a game at the start of a run, with a hero, a warrior, a knight, 3 hearts and 5 swords, as far as its title.
void launchToTitle(TestSession& session);
/// From the title or another stage straight to the first turn of a stage.
void enterStage(TestSession& session, int stageNumber);
/// Launches a game that was left in a stage, as far as that stage.
void resumeStage(TestSession& session);

/// Clears the board, stands the party and the monsters on these cells, adds the items and stores the result.
void layOut(int heroCell, const std::vector<int>& monsterAnchors, const std::vector<CurrentBlockData>& items = {});
/// Launches a game, strikes the last monster of the first floor of two and waits for that floor to end.
void clearFloor(TestSession& session);
/// Between two turns every figure stands on its cell, and the cells know of it.
void expectBoardAtRest();

class StageTest : public GameTest {
protected:
    StageTest() { launchToTitle(session); }

    void enter(int stageNumber) { enterStage(session, stageNumber); }
    void drag(const std::vector<int>& cells) { drive::dragThrough(session, cells); }
};

}  // namespace dunmarrow
