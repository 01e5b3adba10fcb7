/*
 * Sets up the stage's board, saves and restores it, and holds the helpers that the parts of a turn
 * share. create runs setup, which either rebuilds the stored board or generates a new one. Both
 * ways build the cells and the hero, add the monsters, and then hand everything to the
 * PanelManager, which fills the cells. The result is stored at once through rememberBoard. After
 * that update runs every frame, while isBusy, setScreenBlock and resetZOrder serve the turn.
 */
#include "game/stage/board/Panel.h"

#include <algorithm>
#include <utility>

#include "engine/text/AtlasLabel.h"
#include "framework/ui/Ui.h"
#include "game/stage/board/Block.h"
#include "game/stage/board/BoardDepth.h"
#include "game/stage/board/PanelAnimationManager.h"
#include "game/stage/board/PanelClippingLayer.h"
#include "game/stage/figures/Fellow.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/progress/FloorTrack.h"
#include "game/stage/rules/MonsterManager.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"
#include "game/state/SaveLoadManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

// The board's own children, from back to front. Banners and the spotlight lie on top, at depth::overlay.
constexpr int boardLayerDepth = 2000;
constexpr int turnShadeDepth = 2001;
constexpr int inputBlockerDepth = 10300;

constexpr std::uint8_t battleShadeOpacity = 150;

}  // namespace

// ---- Setting up

Panel* Panel::create() {
    // setup is kept out of the constructor because LoadingPanel shares that constructor but builds
    // its own board.
    auto* panel = make<Panel>(PANEL_TYPE_STAGE);
    panel->setup();
    return panel;
}

// Members are initialised in the order the class declares them, not the order written here. game_
// and boardLayer_ must therefore be declared before stepsLeft_, monsterRules_ and battleShade_,
// which use them.
Panel::Panel(PanelType type)
    : game_(GameManager::getInstance()),
      panels_(PanelManager::getInstance()),
      monsterRules_(game_->getMonsterManager()),
      animations_(PanelAnimationManager::getInstance()),
      quests_(QuestManager::getInstance()),
      run_(CurrentGameManager::getInstance()),
      saves_(SaveLoadManager::getInstance()),
      type_(type),
      boardLayer_(make<Layer>()),
      spotlight_(PanelClippingLayer::create()),
      stepsLeft_(game_->getFinalRouteMaxStep()),
      turnShade_(addBackdrop(this, 0, turnShadeDepth)),
      battleShade_(addBackdrop(boardLayer_, battleShadeOpacity, depth::battleShade)),
      inputBlocker_(addTouchBlocker(this, inputBlockerDepth)) {
    addChild(boardLayer_, boardLayerDepth);
    addChild(spotlight_, depth::overlay);
    battleShade_->setVisible(false);
    inputBlocker_->setVisible(false);
}

void Panel::setup() {
    // Asked once and kept, since canResume may drop the snapshot. The starting floor, the heart
    // limit and the way the board is set up all depend on the answer.
    const bool resumed = canResume();
    finalFloor_ = game_->getFinalFloor();
    currentFloor_ = resumed ? run_->getGameStageFloor() : 1;
    game_->setCurrentFloor(currentFloor_);
    if (!resumed) game_->setItemHeartMaxSpawnLimit(game_->getStageNum());
    panels_->setShield(game_->getEquipCount(SHIELD_BOOK) != 0);

    setupFloor();
    setupPanel(resumed);
    resetZOrder(true);
    game_->setGameStatus(GAME_STATUS_PLAYING);
    game_->resetBonusRoomBuff();
}

/// A stored board that cannot be rebuilt is given up here.
bool Panel::canResume() {
    if (!run_->checkInCurrentGame()) return false;

    const auto& monsters = run_->getMonsterDataList();
    // all_of is true for an empty list, so a snapshot without monsters has to be refused
    // separately.
    const bool sound = !monsters.empty() && std::ranges::all_of(monsters, Monster::isSound);
    if (!sound) run_->dropSnapshot();
    return sound;
}

void Panel::setupFloor() {
    floorStrip_ = make<FloorTrack>(finalFloor_, game_->getmyMapSetUp().killsPerFloor);
    floorStrip_->setVisible(false);
    boardLayer_->addChild(floorStrip_, depth::floorStrip);
}

void Panel::loadProcessBar() {
    floorStrip_->setCurrentFloor(currentFloor_, game_->getmyMapSetUp().killsPerFloor);
    floorStrip_->setProcessBarToFloor(currentFloor_);
    floorStrip_->setPointToFloor(currentFloor_);
    // The monsters are marked from the next floor on: on floor 2 the bar and the pointer stand at
    // 2 and the monsters start at 3.
    floorStrip_->setMonsterToFloor(currentFloor_ + 1);
}

void Panel::setupPanel(bool resumed) {
    if (resumed) {
        restoreBoard();
    } else {
        generateBoard();
    }
    // A new board is stored as waiting for its monsters to enter. A restored one keeps the phase
    // it was saved in, so storing it again does not set the turn back.
    rememberBoard(resumed ? run_->loadTurnPhase() : TurnPhase::MonstersEntering);
}

void Panel::restoreBoard() {
    panels_->setGameTurn(run_->loadCurrentTurn());
    monsterRules_->setMonsterSpawnCount(run_->getCurrentMonsterSpawnCount());
    buildBoard(panels_->grid(), run_->getHeroLocation());

    // Monsters are shown straight away only if their entrance was over when the board was saved.
    // Dead ones are added too, but hidden, so that monsters_ matches the stored list.
    const bool entered = run_->loadTurnPhase() != TurnPhase::MonstersEntering;
    for (const CurrentMonsterData& record : run_->getMonsterDataList()) {
        Monster* monster = Monster::createCustom(record);
        addMonster(monster, entered && !monster->isDead());
    }
    // Needs the full monster list, so it comes after the loop. It is true only if every restored
    // monster is dead.
    monsterDied_ = checkAllDead();
    partyAttacked_ = run_->loadPartyAttacked();

    // The manager must have the blocks and figures before it loads their contents.
    handOverToManager();
    panels_->loadCustomPanel();
    loadProcessBar();
}

void Panel::generateBoard() {
    panels_->setGameTurn(0);
    monsterRules_->resetMonsterSpawn();
    monsterRules_->setMonsterRemainThisFloor(game_->getmyMapSetUp().killsPerFloor);
    buildBoard(panels_->grid(), panels_->generateHeroLocation());

    const int forcedCount = game_->getMonsterSpawnCount();
    // A forced count of 0 means that none is set, and the map decides. The count is read once,
    // before any monster is added.
    for (int count = forcedCount != 0 ? forcedCount : panels_->getMyMonsterCountFromMap(); count > 0; --count) {
        // Added hidden, in keeping with the MonstersEntering phase under which a new board is
        // stored.
        addMonster(Monster::create(), false);
        monsterRules_->deductMonsterSpawn();
    }

    handOverToManager();
    panels_->generateNewPanel();
    setupFellow();
}

void Panel::buildBoard(Grid grid, int heroCell) {
    // Must be set first, because getPanelSize reads the number of rows from it.
    grid_ = grid;
    // Half the board's size to the left and down, so that the board is centred on the layer's
    // origin.
    const Vec2 bottomLeft = -getPanelSize().middle();
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        const Vec2 corner = bottomLeft + Vec2{Grid::columnOf(cell), Grid::rowOf(cell)} * Grid::cellSize;
        // A block's index in blocks_ is its cell number, which heroBlock and others rely on. The
        // list is not cleared here, so a panel can build its board only once. Lower cells are
        // drawn in front: cell 0 has depth 1000, cell 8 has 992.
        blocks_.push_back(place(Block::create(cell), boardLayer_, Anchor::BottomLeft, corner, depth::ground - cell));
    }

    hero_ = Hero::create(heroCell);
    boardLayer_->addChild(hero_, depth::figure);
    characters_ = {hero_};
}

void Panel::addMonster(Monster* monster, bool visible) {
    monster->setVisible(visible);
    boardLayer_->addChild(monster, depth::figure);
    monsters_.push_back(monster);
    createMonsterUI(monster, visible);
}

void Panel::createMonsterUI(Monster* monster, bool visible) {
    // The display is a child of the board layer, not of the monster, so that it can be drawn above
    // other figures. It does not follow the monster by itself, which is why the monster is given
    // all its parts below.
    auto* display = make<Node>();
    boardLayer_->addChild(display, depth::monsterDisplay);

    auto* caption = place(makeLabel("CD:", 17), display, Anchor::BottomRight, {});
    caption->enableOutline(Color::Black, 3);
    auto* digits = place(makeDigits(monster->getAttkCD()), display, Anchor::BottomRight, {});
    auto* gauge = placeSprite(monster->getImg().gauge, display, Anchor::Middle, {});
    auto* bar = place(ProgressTimer::fromFrame(monster->getImg().bar), display, Anchor::Middle, {});
    // The parts are switched one by one and the node that holds them stays visible, so showing the
    // display later means showing its parts.
    for (Node* part : display->getChildren()) {
        part->setVisible(visible);
    }
    monster->setHpLabel(display, caption, digits, gauge, bar);
}

void Panel::handOverToManager() {
    panels_->inputPanelObject(blocks_, hero_, fellows_, monsters_);
    // createFellow is virtual, and the call through the bound pointer still reaches the override.
    // LoadingPanel, which calls this method too, thus gets its empty version.
    panels_->inputCreateFellowCallback(std::bind_front(&Panel::createFellow, this), this);
    panels_->inputFellowDeadHandle([this] { fellowDeadHandle(); }, this);
}

void Panel::rememberBoard(TurnPhase phase) {
    // Records are brought up to date before the snapshot is written, since a change of attack
    // since the last frame would not have been noted yet.
    noteRecords();
    run_->saveTurnPhase(phase, partyAttacked_);
    run_->rememberCurrentStage(type_, blocks_, hero_, fellows_, monsters_);
}

void Panel::inputTouchBlockCallBack(std::function<void(Vec2, int, bool)> callback) {
    spotlight_->inputTouchBlockCallBack(std::move(callback));
}

// ---- Every frame

void Panel::update(float seconds) {
    updateLongPress(seconds);
    releaseWaitingFellows();
    updateBonusIcons();
    noteRecords();
}

/// Asking for the attack and the party also raises the run's records of them.
void Panel::noteRecords() {
    // exchange stores the new attack and returns the old one, so the save is called only on a
    // change: 50, 50, 60 calls it once for each of the two values. A fall counts as a change as
    // well.
    if (const TrillionNumber attack = game_->getSumAllTotalAtk(); std::exchange(lastAttack_, attack) != attack) {
        saves_->saveMaxTotalAtk(attack);
    }
    game_->getLargestFellowCount();
}

/// While the board is at rest, bonus icons are lifted over whatever stands in the row above. Those of the top row are
/// lifted too: under a tall board's header they are drawn lower, over the figures of their own cell.
void Panel::updateBonusIcons() {
    const bool atRest = game_->getGameStatus() == GAME_STATUS_PLAYING && !turnEnding_ && !inBattle_ && !touching_;
    for (Block* block : blocks_) {
        if (block->isBonusBlock()) {
            block->setBonusLayer(atRest ? BONUS_LAYER_TOP : BONUS_LAYER_LOW);
        }
    }
}

bool Panel::takeShakeRequest() {
    // Reading clears the request, so each is answered once. Several made before the next read
    // count as one.
    return std::exchange(shakeRequested_, false);
}

bool Panel::takeDropRequest() {
    return std::exchange(dropRequested_, false);
}

// ---- What every part of a turn needs

void Panel::later(float seconds, std::function<void()> step) {
    run(after(seconds, std::move(step)));
}

bool Panel::isBusy() const {
    // The blocker's visibility doubles as a flag: setScreenBlock(true) makes the board busy even
    // when no turn is running.
    return turnRunning_ || inputBlocker_->isVisible();
}

void Panel::setScreenBlock(bool blocked) {
    inputBlocker_->setVisible(blocked);
    // Lifting the block does not bring the menu back during the tutorial, where it stays disabled.
    game_->setMenuEnableTouch(!blocked && !run_->checkInTutorial());
}

void Panel::keepBelow(float height) {
    // The height is given in the parent's coordinates and converted into the panel's own, which
    // the board layer lies in. The ceiling holds for the panel's present position and scale, so
    // moving or scaling the panel calls for a new one.
    boardLayer_->setCeiling(toParent().undo({0, height}).y);
}

Size Panel::getPanelSize() const {
    return Size{Grid::columns, grid_.rows} * Grid::cellSize;
}

Block* Panel::heroBlock() const {
    return blocks_[hero_->getLocation()];
}

bool Panel::checkAllDead() const {
    // Also true when there are no monsters at all.
    return std::ranges::all_of(monsters_, &Monster::isDead);
}

void Panel::resetZOrder(bool withParty) {
    if (withParty) {
        // Earlier members are drawn in front: the first gets 3000, the next 2999, then 2998.
        int z = depth::figure;
        for (Character* member : characters_) {
            member->setLocalZOrder(z--);
        }
    }
    for (Monster* monster : monsters_) {
        monsterClearPanelCallBack(monster);
        // A monster's depth comes from its cell, so it has to be set again whenever the monster
        // has moved.
        monster->setLocalZOrder(PanelManager::getBlockLocalZOrder(monster->getLocation()));
    }
}

void Panel::monsterClearPanelCallBack(Monster* monster) {
    panels_->bossClearPanel(monster);
}

}  // namespace dunmarrow
