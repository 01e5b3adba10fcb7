/*
 * Walks the party along route_ one cell at a time. startRoute() enters a cell, its effects play
 * one after another, and routeBuffHandleComplete() either has keepRoute() move the hero on, which
 * ends in startRoute() again, or leads to endRoute() and the fight. A game over breaks the loop
 * off into turnEndHandle(). The cell's effects wait in cellEffects_, while routeState() holds the
 * walk's totals along with delays that are reset at each cell.
 */
#include <algorithm>

#include "game/stage/board/Block.h"
#include "game/stage/board/Panel.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/AchievementManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr float stepSeconds = 0.4f;
constexpr float secondsPerCoffin = 0.3f;
constexpr float snaredSeconds = 0.5f;
constexpr long long tollPerCursedWallet = 2;

}  // namespace

// ---- Entering a cell

void Panel::startRoute() {
    enterCell();
    if (game_->isGameOvered()) return turnEndHandle(TURN_END_BEGIN);
    routeBuffHandle();
}

void Panel::enterCell() {
    // newTurnHandle() clears the flag, so this runs on a walk's first cell only.
    if (!turnRunning_) {
        // The last walk may have been cut short, or been another board's.
        game_->routeState() = {};
        panels_->clearFallenFellows();
        game_->playMoveSfx();
        turnRunning_ = true;
    }
    resetItemBuffWaitTime();
    hero_->addWalkStep();
}

void Panel::resetItemBuffWaitTime() {
    game_->routeState().slowWalk = false;
    game_->routeState().slowSeconds = 0;
}

// ---- Its effects, one after the other

void Panel::routeBuffHandle() {
    cellEffects_ = panels_->handleItemEffectList(hero_->getLocation());
    routeBuffHandleInit();
}

void Panel::routeBuffHandleInit() {
    const auto count = [this](BuffType kind) {
        return static_cast<int>(std::ranges::count(cellEffects_, kind, &ITEM_BUFF::kind));
    };

    if (cellEffects_.empty() || count(BUFF_TYPE_MOVE_STEP_DOWN) > 0) {
        game_->playMoveSfx();
    } else {
        game_->stopMoveSfx();
    }

    // The line waits while recruits climb out of their coffins, and longer for one who comes second.
    RouteState& walk = game_->routeState();
    const int coffins = count(BUFF_TYPE_COFFIN_RANDOM_FELLOW);
    walk.fellowsPause = coffins > 0;
    // Two coffins make the next step 2 * 0.3 = 0.6 seconds longer.
    walk.slowSeconds = static_cast<float>(coffins) * secondsPerCoffin;
    walk.slowWalk = cellEffects_.size() > 1 && cellEffects_.back().kind == BUFF_TYPE_COFFIN_RANDOM_FELLOW;
    // Grass does not count as an item: three effects with one wild grass among them add 2.
    walk.itemsTaken += static_cast<int>(cellEffects_.size()) - count(BUFF_TYPE_WILD_GRASS);

    routeBuffItemHandle(0);
}

// Plays the effect at index, or finishes the cell once the index is past the last; an empty cell
// finishes at once with index 0.
void Panel::routeBuffItemHandle(int index) {
    if (index < std::ssize(cellEffects_)) return routeBuffItemTrigger(index);

    routeBuffHandleComplete(std::ranges::any_of(
        cellEffects_, [](ITEM_BUFF effect) { return effect.kind == BUFF_TYPE_MOVE_END && effect.takesEffect; }));
}

void Panel::routeBuffItemTrigger(int index) {
    playItemEffect(index + 1, cellEffects_[index], heroBlock());
}

void Panel::itemBuffCallBack(ITEM_BUFF effect, Block* block) {
    panels_->handleBuff(effect, block);
}

// ---- Leaving it

void Panel::routeBuffHandleComplete(bool moveEnd) {
    routeEquipBuff();
    panels_->triggerBlockEvent(hero_->getLocation());

    // The count already includes the cell just entered, so it is also the index of the next one:
    // on a route of 3 cells it is 1 after the first, and at 3 the walk ends.
    const bool routeGoesOn = hero_->getmyStep() < std::ssize(route_);
    if (routeGoesOn && !moveEnd) return keepRoute(hero_->getmyStep());
    later(moveEnd ? snaredSeconds : handleFellowDeadWhenRoute(), [this] { endRoute(); });
}

void Panel::routeEquipBuff() {
    if (const int wallets = game_->getEquipCount(CURSE_WALLET); wallets > 0) {
        run_->logChanges([&] { game_->deductCoinWithBuff(tollPerCursedWallet * wallets, true); });
    }
    // Two pairs still add only 1 here, whereas the toll above grows with each wallet: 3 of them
    // cost 6.
    if (game_->getEquipCount(HAPPY_BOOTS) > 0) game_->setTotalWalkRoute(game_->getTotalWalkRoute() + 1);

    ++game_->routeState().stepsWalked;
    quests_->handleQuestUpdate(QUEST_KEY_I_TOTAL_WALK_COUNT, 1);
    AchievementManager::getInstance()->handleAchieveUpdate(ACHIEVEMENT_TOTAL_WALK_COUNT, 1);
}

void Panel::keepRoute(int step) {
    if (!updateKeepRouteStatus()) return;

    const int target = route_[step];
    // A copy keeps this cell's delays for the lambda, which runs after a wait, whatever happens to
    // the shared state meanwhile.
    const RouteState walk = game_->routeState();
    const auto setOff = [this, target, walk] {
        handleFellow(walk.slowSeconds, walk.fellowsPause);
        // The direction is worked out from the hero's old cell, so it must be taken before
        // setNewLocation().
        setNewDirection(stepDirection(hero_->getLocation(), target));
        handleHeroZorder();
        setNewLocation(hero_, target);
    };
    hero_->run(sequence(delay(handleFellowDeadWhenRoute()), call(setOff),
                        moveTo(getMoveSpeed() + walk.slowSeconds, blocks_[target]->getBlockPos()),
                        call([this] { startRoute(); })));
}

// Returns false after starting the turn end itself, so the caller only has to stop.
bool Panel::updateKeepRouteStatus() {
    if (!game_->isGameOvered()) return true;
    turnEndHandle(TURN_END_BEGIN);
    return false;
}

float Panel::getMoveSpeed() const {
    return stepSeconds + game_->getMoveDown_time();
}

// ---- The end of the walk

void Panel::endRoute() {
    game_->stopMoveSfx();
    for (const int cell : route_) {
        blocks_[cell]->clearPath();
    }
    reportWalk();

    if (Monster* opponent = findMonsterWithBlock(heroBlock())) {
        battleStatus_ = BATTLE_ATTACK;
        sortMonsterList(opponent);
        return processBattle(opponent);
    }
    resetImg();
    if (monsters_.empty()) return turnEndHandle(TURN_END_BEGIN);
    MonsterBattleHandle(monsters_.front());
}

void Panel::reportWalk() {
    // Takes the totals and leaves an empty state, so that a walk is reported only once.
    const RouteState walk = std::exchange(game_->routeState(), {});
    quests_->handleQuestUpdate(QUEST_KEY_J_MAX_WALK_COUNT_IN_ONE_TURN, walk.stepsWalked);
    quests_->handleQuestUpdate(QUEST_KEY_K_MAX_ITEM_GET_IN_ONE_TURN, walk.itemsTaken);
    AchievementManager::getInstance()->handleAchieveUpdate(ACHIEVEMENT_MAX_WALK_COUNT_IN_ONE_TURN, walk.stepsWalked);
    panels_->clearFallenFellows();
}

}  // namespace dunmarrow
