/*
 * Turns touches into a route over the grid and into a long press that opens information on a cell.
 * A drag from the hero's cell grows or shrinks route_ at its end, and stepForward and stepBack
 * keep stepsLeft_, the path marks and the spotlight in line with it. Lifting the finger starts the
 * walk or drops the route. Apart from this, the handlers set press_, and updateLongPress turns
 * that into the notices to show and hide.
 */
#include <algorithm>
#include <cmath>

#include "framework/ui/Ui.h"
#include "game/stage/board/Block.h"
#include "game/stage/board/Panel.h"
#include "game/stage/board/PanelClippingLayer.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr float longPressSeconds = 0.3f;
/// How far a drag may stray before the route is dropped, as a multiple of the grid's size.
constexpr Vec2 dragLeeway{1.05f, 1.2f};
// The whole price, as onStepCost_ reports it: stepForward takes the first step and
// checkTriggerBlock the second.
constexpr int costlyCellSteps = 2;

bool isCostly(const Block* block) {
    return block->getBuffType() == BUFF_TYPE_MOVE_STEP_DOWN;
}

}  // namespace

// ---- The finger

void Panel::onTouchBegan(Vec2 touch) {
    onTouchResetZOrder();
    if (isBusy() || game_->checkMenuShowing()) return;

    touching_ = true;
    Block* block = blockAt(convertToNodeSpace(touch));
    if (!block || std::ssize(route_) >= game_->getFinalRouteMaxStep()) return;

    if (block == heroBlock()) {
        beginRoute(true);
    } else {
        press_.block = block;
        press_.armed = true;
    }
}

void Panel::onTouchMoved(Vec2 touch) {
    if (isBusy() || game_->checkMenuShowing()) return;

    const Vec2 point = convertToNodeSpace(touch);
    if (!isNearGrid(point)) return leaveGrid();

    Block* block = blockAt(point);
    // A point near the grid but on no cell leaves the route as it is, so that the finger may stray
    // a little.
    if (!block) return;
    if (isDrawingRoute()) {
        dragRouteTo(block);
    } else if (block == heroBlock()) {
        beginRoute(false);
    } else {
        hoverOver(block);
    }
}

void Panel::onTouchEnded(Vec2 touch) {
    // Cleared before the early return, since a press without a route must end as well.
    touching_ = false;
    press_.armed = false;
    press_.endedByRoute = false;
    if (!isDrawingRoute()) return;

    if (releaseStartsWalk(convertToNodeSpace(touch))) {
        setScreenBlock(true);
        run_->startRouteHanlde();
        startRoute();
    } else {
        cleanRoute();
    }
    // This leaves route_ alone, so it does not take the cells from a walk just begun.
    endDrawing(true);
}

void Panel::leaveGrid() {
    if (press_.infoShown) {
        press_.armed = false;
        press_.endedByRoute = false;
    }
    if (isDrawingRoute()) {
        cleanRoute();
        endDrawing(false);
    }
}

void Panel::onTouchResetZOrder() {
    for (const Block* block : blocks_) {
        if (Sprite* picture = block->getMyEventImg()) {
            picture->setLocalZOrder(PanelManager::getBlockLocalZOrder(block->getTag()));
        }
    }
}

// ---- The long press

void Panel::hoverOver(Block* block) {
    // heldFor runs on when the finger changes cells, so the hold is timed over the whole press.
    press_.armed = true;
    if (block == press_.block) return;

    press_.block = block;
    notify(onInfoRefresh_, block);
}

// A nonzero heldFor marks a press whose end is yet to be reported, so onInfoHide_ goes out once.
// With calls 0.125 seconds apart, a held finger opens the information on the third, at 0.375.
void Panel::updateLongPress(float seconds) {
    if (!press_.armed) {
        if (press_.heldFor != 0) {
            press_.heldFor = 0;
            press_.infoShown = false;
            notify(onInfoHide_, press_.endedByRoute);
        }
        press_.idleFor += seconds;
    } else if (!press_.infoShown) {
        // A press that follows hard on the last one need not be held.
        const bool repeated = press_.idleFor > 0 && press_.idleFor < longPressSeconds;
        // Zeroed after the test above, which can thus hold on the first call of a press alone: a
        // gap of 0.1 seconds opens the information at once, one of 0.5 does not.
        press_.idleFor = 0;
        press_.heldFor += seconds;
        press_.infoShown = repeated || press_.heldFor > longPressSeconds;
        if (press_.infoShown) notify(onInfoShow_, press_.block);
    }
}

// ---- The route

void Panel::beginRoute(bool touchDown) {
    press_.armed = false;
    // Kept here because updateLongPress, on seeing the press disarmed, clears infoShown and passes
    // this flag to onInfoHide_.
    press_.endedByRoute = press_.infoShown;

    // Resets stepsLeft_ to its maximum before it is reported below; the start cell itself costs no
    // step.
    cleanRoute();
    routeStart_ = heroBlock();
    fingerCell_ = routeStart_->getTag();
    route_ = {fingerCell_};
    spotlight_->updateWalkRemainUI(routeStart_, stepsLeft_, touchDown);
    spotlight_->addFingerBlock(routeStart_);
    spotlight_->show();
}

void Panel::dragRouteTo(Block* block) {
    fingerCell_ = block->getTag();
    if (fingerCell_ == route_.back()) return;

    if (game_->debugSwitches().autoRoute) {
        autoPathFindGoalHandle(autoPathFindHandlde(route_.back(), fingerCell_, route_, {}));
    } else if (isStepBack(fingerCell_)) {
        stepBack();
    } else if (canExtendRouteTo(*block)) {
        stepForward(block);
    }
}

// dragRouteTo asks this first, as canExtendRouteTo refuses cells on the route. On the route 7, 8,
// 9 a move to 8 undoes 9, and one to 7 does nothing.
bool Panel::isStepBack(int cell) const {
    return route_.size() >= 2 && cell == route_[route_.size() - 2];
}

/// A route ends at the first monster that it reaches.
bool Panel::canExtendRouteTo(const Block& block) const {
    return hasStepTo(block.getTag()) && !block.isBlockBlocked() && !findMonsterWithBlock(blocks_[route_.back()]);
}

bool Panel::hasStepTo(int cell) const {
    return stepsLeft_ > 0 && !isOnRoute(cell) && stepDirection(route_.back(), cell) != PANEL_PATH_DIRECTION_INVALID;
}

void Panel::stepForward(Block* block) {
    Block* end = blocks_[route_.back()];
    const PanelPathDirection direction = stepDirection(end->getTag(), block->getTag());
    end->drawPath(direction, end == routeStart_);
    block->drawPath(direction, false);
    spotlight_->addFingerBlock(block);
    // checkTriggerBlock looks the cell up in route_, so it must be there before reportStep.
    route_.push_back(block->getTag());
    --stepsLeft_;
    reportStep(block, end);
}

void Panel::stepBack() {
    Block* end = blocks_[route_.back()];
    route_.pop_back();
    Block* block = blocks_[route_.back()];
    end->erasePath();
    block->erasePath();
    spotlight_->removeLastFingerBlock();
    ++stepsLeft_;
    reportStep(block, end);
}

void Panel::reportStep(Block* entered, Block* previousEnd) {
    playSound("finger_routing");
    checkTriggerBlock(entered, previousEnd);
    spotlight_->updateWalkRemainUI(entered, stepsLeft_, false);
}

/// Charges the extra step of a costly cell that the route has gained, and refunds that of one it has lost.
void Panel::checkTriggerBlock(Block* entered, Block* previousEnd) {
    // The flag on the block keeps a cost from being charged or refunded twice. With 5 steps left,
    // entering a costly cell leaves 4 after stepForward and 3 after this; stepping back restores
    // both.
    for (Block* block : {entered, previousEnd}) {
        const bool due = isCostly(block) && isOnRoute(block->getTag());
        if (due == block->isStepCostPaid()) continue;

        block->setStepCostPaid(due);
        stepsLeft_ += due ? -1 : 1;
        notify(onStepCost_, due ? -costlyCellSteps : costlyCellSteps);
    }
}

/// The finger may be lifted anywhere on the grid but on the hero.
bool Panel::releaseStartsWalk(Vec2 point) const {
    return !isBusy() && route_.size() >= 2 && blockAt(point) && !checkOnHeroPoint(point);
}

void Panel::endDrawing(bool atOnce) {
    routeStart_ = nullptr;
    spotlight_->clearFingerBlock();
    spotlight_->hide(atOnce);
    notify(onRouteReleased_);
}

void Panel::cleanRoute() {
    for (const int cell : route_) {
        blocks_[cell]->clearPath();
        blocks_[cell]->setStepCostPaid(false);
    }
    route_.clear();
    // The count starts afresh, so the paid flags above are dropped without a refund.
    stepsLeft_ = game_->getFinalRouteMaxStep();
    spotlight_->clearFingerBlock();
}

// ---- Queries

Block* Panel::blockAt(Vec2 point) const {
    const auto block =
        std::ranges::find_if(blocks_, [point](const Block* each) { return each->getBoundingBox().contains(point); });
    return block == blocks_.end() ? nullptr : *block;
}

bool Panel::isNearGrid(Vec2 point) const {
    // The panel's origin is the middle of the grid: a width of 600 allows 315 to either side.
    const Vec2 reach = getPanelSize().at(dragLeeway) / 2;
    return std::abs(point.x) <= reach.x && std::abs(point.y) <= reach.y;
}

bool Panel::isOnRoute(int cell) const {
    return std::ranges::find(route_, cell) != route_.end();
}

PanelPathDirection Panel::getPathDirection() const {
    // An empty route has no last cell to measure from, and a finger on the route points nowhere
    // new.
    if (route_.empty() || isOnRoute(fingerCell_)) return PANEL_PATH_DIRECTION_INVALID;
    return stepDirection(route_.back(), fingerCell_);
}

bool Panel::checkOnHeroPoint(Vec2 point) const {
    return blockAt(point) == heroBlock();
}

bool Panel::checkLastPoint(Vec2 point) const {
    return !route_.empty() && blockAt(point) == blocks_[route_.back()];
}

std::vector<Block*> Panel::transferVectorIntToVectorBlock(const std::vector<int>& cells) const {
    std::vector<Block*> blocks;
    blocks.reserve(cells.size());
    for (const int cell : cells) {
        // Keeps the order of the cells, each of which must be a valid index into blocks_.
        blocks.push_back(blocks_[cell]);
    }
    return blocks;
}

}  // namespace dunmarrow
