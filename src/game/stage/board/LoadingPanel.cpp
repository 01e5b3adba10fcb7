/*
 * Runs an endless walk along a fixed row of cells. The constructor builds the board and lays out
 * the first items, and startTurnAnimation sets the hero going. When a route ends, the hero jumps,
 * the board is cleared, the route is reversed with the other set of items, and the walk starts
 * again.
 */
#include "game/stage/board/LoadingPanel.h"

#include <algorithm>

#include "framework/ui/Ui.h"
#include "game/stage/board/Block.h"
#include "game/stage/board/BoardDepth.h"
#include "game/stage/figures/AttackEffects.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

// Cell numbers are used as indices into the blocks, so they must stay within the single row.
// Neither item list uses cell 0 or 6, where the walks begin and end.
const PanelLoadingData totalLoadPanel{
    .cellsPerRow = Grid::columns,
    .rows = 1,
    .heroCell = 0,
    .route = {0, 1, 2, 3, 4, 5, 6},
    .outwardItems = {itemRecord(2, BUFF_TYPE_ATTACK), itemRecord(3, BUFF_TYPE_MONEY_MEDIUM),
                     itemRecord(5, BUFF_TYPE_HERO_TRAP)},
    .returnItems = {itemRecord(1, BUFF_TYPE_MONEY_MEDIUM), itemRecord(3, BUFF_TYPE_HERO_TRAP),
                    itemRecord(4, BUFF_TYPE_ATTACK)},
};

LoadingPanel::LoadingPanel() : Panel(PANEL_TYPE_LOADING) {
    customPanel();
    addTouchBlocker(this, depth::overlay);
}

void LoadingPanel::customPanel() {
    buildBoard({.rows = layout_.rows}, layout_.heroCell);
    // Must follow buildBoard, which creates the blocks and the hero handed over here, and come
    // before the manager is asked to fill the cells.
    handOverToManager();
    // A shield left up by the last stage must not be spent on a trap that is only for show.
    panels_->setShield(false);
    panels_->customBuffBlock(layout_.outwardItems);
    panels_->setHeroLocation(layout_.heroCell);
}

void LoadingPanel::onExit() {
    // The walk has no end of its own, so leaving the screen can cut it off in mid-step with the
    // sound still playing.
    game_->stopMoveSfx();
    Panel::onExit();
}

void LoadingPanel::startTurnAnimation(int /*step*/) {
    route_ = layout_.route;
    startRoute();
}

void LoadingPanel::startRoute() {
    enterCell();
    routeBuffHandle();
}

void LoadingPanel::endRoute() {
    playSound(SOUND_CHAR_ATTACK_SFX[CHARACTER_TYPE_HERO]);
    // Waits for as long as playJump says the jump takes, so the cells are not swapped under a
    // jumping hero.
    later(hero_->playJump(), [this] {
        resetLoadingPanel();
        startRoute();
    });
}

void LoadingPanel::resetLoadingPanel() {
    routeFinish();
    cleanRoute();
    // The cells are emptied before the new items go in, or leftovers of the last walk would stay
    // on cells the other list does not use.
    for (Block* block : blocks_) {
        block->refreshBlock();
    }

    // Reversed in place in this panel's own copy of the layout: 0 to 6 becomes 6 to 0, and the
    // next call turns it back. outward_ must flip with it to keep items and direction in step.
    std::ranges::reverse(layout_.route);
    route_ = layout_.route;
    outward_ = !outward_;
    customBuffBlock(outward_ ? layout_.outwardItems : layout_.returnItems);
}

void LoadingPanel::customBuffBlock(const std::vector<CurrentBlockData>& items) {
    for (const CurrentBlockData& item : items) {
        blocks_[item.cell]->setBlockType(item.eventType, item.buffType, item.characterType);
    }
}

}  // namespace dunmarrow
