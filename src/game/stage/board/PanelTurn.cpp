/*
 * Runs the end of a turn and the start of the next as a chain of timed steps: turnEndHandle() and
 * startTurnAnimation() each do one step and schedule the next through later(). Where a step ends
 * in notify(), nothing further is scheduled here. A finished turn goes through newTurnHandle(),
 * which lifts the screen block and clears the turn's flags. The TurnPhase values stored on the way
 * tell resumeTurn() where to take up the chain, so a step and its phase must change together.
 */
#include "framework/ui/Ui.h"
#include "game/stage/board/Panel.h"
#include "game/stage/figures/Fellow.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/MonsterManager.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"
#include "scenes/map/WorldMapScene.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr float shadeDelay = 0.3f;
constexpr float shadeSeconds = 0.4f;

}  // namespace

// ---- The end of a turn

void Panel::turnEndHandle(int step) {
    // Set again on each step, because the chain can also be entered in the middle, as with the
    // step that judgeTurn() hands to onFloorClear_.
    turnEnding_ = true;
    game_->stopMoveSfx();
    setScreenBlock(true);

    switch (step) {
        case TURN_END_BEGIN: return beginTurnEnd();

        case TURN_END_GATHER_PARTY:
            cleanRoute();
            return continueTurnEnd(TURN_END_STAND_DOWN, isStageCleared() ? 0 : playJumpToHero(0));

        case TURN_END_STAND_DOWN:
            // A fight that clears the stage takes neither branch, so battleStatus_ and the step
            // counts are left alone before judgeTurn() ends the stage.
            if (!hadFight()) {
                routeFinishWithNoAttack();
            } else if (!isStageCleared()) {
                routeFinish();
            }
            return continueTurnEnd(TURN_END_JUDGE, 0.5f);

        case TURN_END_JUDGE: return judgeTurn();

        case TURN_END_FADE_OUT:
            if (!hadFight()) return continueTurnEnd(TURN_END_REFRESH, 0.5f);
            turnShade_->run(sequence(delay(shadeDelay), fadeIn(shadeSeconds)));
            // The shade is fully in after 0.3 + 0.4 = 0.7 seconds and the board is rebuilt at 0.8,
            // so that the change stays hidden.
            return continueTurnEnd(TURN_END_REFRESH, shadeDelay + shadeSeconds + 0.1f);

        case TURN_END_REFRESH: return refreshBehindShade();

        case TURN_END_NEW_FLOOR: return notify(onNewFloor_);

        case TURN_END_NEXT_MONSTERS: return continueTurnStart(TURN_START_MONSTERS, 0.6f);

        case TURN_END_FINISH: return battleFlowDidFinish();
    }
}

void Panel::continueTurnEnd(TurnEndStep next, float wait) {
    later(wait, [this, next] { turnEndHandle(next); });
}

// Reports the turn's best coin gain and zeroes it, so that the next turn counts afresh. On a game
// over the chain stops here: with rebirths left the run is saved and onGameOver_ told, otherwise
// the stage is lost.
void Panel::beginTurnEnd() {
    resetAllFellowOrder();
    quests_->handleQuestUpdate(QUEST_KEY_W_MAX_MONEY_GETCOUNT_IN_ONE_TURN, game_->getMaxCoinGetInOneTurn());
    game_->setMaxCoinGetInOneTurn(0);

    if (!game_->isGameOvered()) return continueTurnEnd(TURN_END_GATHER_PARTY);
    if (game_->getGameOverRebornCount() > 0) return gameEndOpenHandle();
    stageLossHandle();
}

bool Panel::isFloorCleared() const {
    return checkMonsterAllDead() && !monsterRules_->checkHaveSpawnCount();
}

void Panel::judgeTurn() {
    if (isStageCleared()) return stageClearHandle();
    if (!isFloorCleared()) return continueTurnEnd(hadFight() ? TURN_END_FADE_OUT : TURN_END_FINISH);

    game_->setCurrentFloor(++currentFloor_);
    // No step is scheduled here: the listener gets the step with which turnEndHandle() can go on.
    notify(onFloorClear_, TURN_END_FADE_OUT);
}

// Also zeroes the step counts of the figures in characters_. A walk indexes route_ by the hero's
// count, so a leftover would skip cells.
void Panel::routeFinish() {
    resetImg();
    for (Character* member : characters_) {
        member->routeWalkFinished();
    }
    battleStatus_ = BATTLE_BEGIN;
}

void Panel::routeFinishWithNoAttack() {
    routeFinish();
    cleanRoute();
    setBlackBattleLayer(false);
    panels_->refreshCharacter();
    panels_->refreshMonster(monsters_);
    // This also runs between two monsters' parts, where it must not end a streak that the turn has just lengthened.
    if (!partyAttacked_) game_->setContinueAtkCount(0);
}

// ---- A fresh board after a fight

void Panel::refreshBehindShade() {
    // Both must be read first: the flags are cleared next, and refreshPanel() may fill monsters_
    // anew.
    const bool fought = hadFight();
    const bool allDead = checkMonsterAllDead();
    monsterAttacked_ = false;
    monsterDied_ = false;
    if (!fought) return continueTurnEnd(TURN_END_FINISH);

    const bool newFloor = refreshPanel(allDead);
    if (newFloor) openFloor();

    turnShade_->run(sequence(delay(shadeDelay), fadeOut(shadeSeconds)));
    const TurnEndStep next = newFloor ? TURN_END_NEW_FLOOR : allDead ? TURN_END_NEXT_MONSTERS : TURN_END_FINISH;
    continueTurnEnd(next, shadeDelay + shadeSeconds);
}

// Rebuilds the board and stores it with the phase that fits what follows: monsters still to enter,
// or a board ready to hand back. Returns whether a new floor begins; bornHandle() is called only
// when reborn is true.
bool Panel::refreshPanel(bool reborn) {
    if (game_->getBonusTurn() <= 0) game_->endRoomBonuses();
    cleanRoute();
    setBlackBattleLayer(false);

    panels_->refreshBlock();
    panels_->refreshFellowList(fellows_);
    const bool newFloor = reborn && panels_->bornHandle(monsters_);
    panels_->generateNewPanel();
    resetZOrder(true);
    rememberBoard(reborn ? TurnPhase::MonstersEntering : TurnPhase::HandingBack);
    return newFloor;
}

/// Must share a frame with the floor's first snapshot, so that a restart finds both stored or neither.
void Panel::openFloor() {
    monsterRules_->setMonsterRemainThisFloor(game_->getmyMapSetUp().killsPerFloor);
    panels_->refreshGameTurn();
    panels_->turnEndFinish();
}

// ---- The start of a turn

void Panel::startTurnAnimation(int step) {
    setScreenBlock(true);
    switch (step) {
        case TURN_START_MONSTERS: return continueTurnStart(TURN_START_SWORD, start_MonsterReborn());

        case TURN_START_SWORD:
            if (game_->getEquipValue(SWORD) == 0) return continueTurnStart(TURN_START_PAUSE);
            return equipSwordEffectStart();

        case TURN_START_PAUSE: return continueTurnStart(TURN_START_FINISH, 0.5f);

        case TURN_START_FINISH: return newTurnHandle();
    }
}

void Panel::continueTurnStart(TurnStartStep next, float wait) {
    later(wait, [this, next] { startTurnAnimation(next); });
}

// Returns the length of the last living monster's entrance, which stands for the whole group, as
// they start together. With none alive it is 0, and there is neither sound nor wait.
float Panel::start_MonsterReborn() {
    float seconds = 0;
    for (Monster* monster : monsters_) {
        monster->setVisible(!monster->isDead());
        if (!monster->isDead()) seconds = monster->playReborn(monster->getLocation());
    }
    if (seconds != 0) playSound("monster_spawn");
    return seconds;
}

/// A shorter start of a turn, without the pause.
void Panel::monsterReborn(int step) {
    if (step == REBIRTH_MONSTERS) return later(start_MonsterReborn(), [this] { monsterReborn(REBIRTH_SWORD); });
    if (game_->getEquipValue(SWORD) == 0) return battleFlowDidFinish();
    equipSwordEffectStart();
}

void Panel::battleFlowDidFinish() {
    newTurnHandle();
}

void Panel::newTurnHandle() {
    panels_->addGameTurn();
    hero_->resetImg();
    setScreenBlock(false);
    // The next enterCell() takes this as the sign of a new walk and resets the route's totals.
    turnRunning_ = false;
    turnEnding_ = false;
    partyAttacked_ = false;
    run_->saveTurnPhase(TurnPhase::Drawing, partyAttacked_);
}

void Panel::resumeTurn() {
    const TurnPhase phase = run_->loadTurnPhase();
    // This is the whole difference between Ending and EndingAfterBlow: both restart the turn end,
    // but only the latter with a monster's blow on record.
    monsterAttacked_ = phase == TurnPhase::EndingAfterBlow;
    if (checkAllDead()) return turnEndHandle(TURN_END_BEGIN);

    switch (phase) {
        case TurnPhase::Drawing: return setScreenBlock(false);
        case TurnPhase::Ending:
        case TurnPhase::EndingAfterBlow: return turnEndHandle(TURN_END_BEGIN);
        case TurnPhase::MonstersEntering: return startTurnAnimation(TURN_START_MONSTERS);
        case TurnPhase::HandingBack: return newTurnHandle();
    }
}

// ---- The end of the stage

void Panel::stageClearHandle() {
    game_->endRoomBonuses();
    run_->rememberPlayerInBoxRoom();
    saves_->saveGameData();
    notify(onStageClear_);
}

void Panel::gameEndOpenHandle() {
    run_->rememberPlayerInGameOver();
    rememberBoard(TurnPhase::EndingAfterBlow);
    saves_->saveGameData();
    notify(onGameOver_);
}

// The game over must be lifted before this call, as beginTurnEnd() asks isGameOvered() at once and
// would otherwise branch off to gameEndOpenHandle() or stageLossHandle() again.
void Panel::playerContinueHandle() {
    monsterAttacked_ = true;
    turnEndHandle(TURN_END_BEGIN);
    run_->resetPlayerInGameOver();
    rememberBoard(TurnPhase::EndingAfterBlow);
    saves_->saveGameData();
}

void Panel::stageLossHandle() {
    static constexpr float fadeSeconds = 1;
    setScreenBlock(true);
    cleanRoute();
    game_->gameOverResetBuff();
    for (Character* member : characters_) {
        member->playCharacterDead();
    }

    const auto cheer = [this] {
        for (Monster* monster : monsters_) {
            monster->playVictory();
        }
    };
    // The monsters cheer at 2 seconds, the fade of 1 second starts at 2.5, and the scene changes
    // at 4, half a second after the fade is due to end.
    run(sequence(after(2, cheer), after(0.5f, [this] { notify(onEndFade_, fadeSeconds); }),
                 after(fadeSeconds + 0.5f, [this] { game_->goToScene(WorldMapScene::create(), true); })));
}

}  // namespace dunmarrow
