/*
 * Turns a list of cell numbers into one stroke of the finger. playBoardTurn checks
 * boardAwaitsRoute, takes the tutorial's route or a planned one, lets dragThrough press and move,
 * and then releases. dragThrough leaves the finger down, so its caller must do the releasing.
 */
#include "drive/board/BoardPlay.h"

#include "drive/Session.h"
#include "drive/Sight.h"
#include "drive/board/RoutePlanner.h"
#include "game/stage/board/Block.h"
#include "game/stage/board/Panel.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/rules/PanelManager.h"
#include "game/stage/tutorial/TutorialData.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow::drive {
namespace {

/// Found from its hero, since the bot asks in every step and a search of the whole scene is slow.
const Panel* shownBoard() {
    const Node* node = PanelManager::getInstance()->getMyHero();
    if (!node || !node->isRunning() || !node->isShown()) return nullptr;
    while (node && !dynamic_cast<const Panel*>(node)) {
        node = node->getParent();
    }
    // The loop stops only at a Panel or at null, so the cast needs no further check.
    return static_cast<const Panel*>(node);
}

}  // namespace

bool boardAwaitsRoute() {
    // The order matters: a board is found only by way of the hero, so once it is known to be
    // there, the hero can be used in the last test. That test rules out a widget lying over the
    // hero's cell.
    const Panel* board = shownBoard();
    const PanelManager* rules = PanelManager::getInstance();
    return board && !board->isBusy() && !rules->checkIsFirstTurn() && !director().isChangingScene() &&
           !GameManager::getInstance()->checkMenuShowing() &&
           !Engine::get().touches.widgetAt(cellPoint(rules->getMyHero()->getLocation()));
}

Vec2 cellPoint(int cell) {
    if (!shownBoard()) throw Failure("no board is on the screen");
    const Block* block = PanelManager::getInstance()->getPanelBlock(cell);
    if (!block) throw Failure("the board has no cell " + std::to_string(cell));
    return middleOf(*block);
}

void dragThrough(Session& session, const std::vector<int>& cells) {
    for (const int cell : cells) {
        // Asked for each cell, so a finger that is already down is moved on instead of pressed
        // again.
        if (session.isTouching()) {
            session.move(cellPoint(cell));
        } else {
            session.press(cellPoint(cell));
        }
    }
}

bool playBoardTurn(Session& session) {
    if (!boardAwaitsRoute()) return false;

    const CurrentGameManager* run = CurrentGameManager::getInstance();
    dragThrough(session, run->checkInTutorial() ? totalTutorial[run->getTutorial()].route : planRoute());
    session.release();
    return true;
}

}  // namespace dunmarrow::drive
