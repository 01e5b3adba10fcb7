/*
 * Keeps what is needed to resume a run after the game was closed: where the player is, the board,
 * the turn phase and the state of the box room. The remember methods update members and write them
 * to storage, and init reads them back once at creation. A stored board that cannot be resumed
 * makes loading wipe the run's position. Between snapshots the undo log collects what was gained,
 * and it is emptied whenever the stored state moves on to a new starting point.
 */
#include "game/state/CurrentGameManager.h"

#include <algorithm>

#include "game/stage/board/Block.h"
#include "game/stage/figures/Fellow.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/MonsterManager.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "game/state/saving/Stored.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

// These texts identify values already saved on players' devices. Changing one makes the value
// saved under the old text unreachable.
constexpr auto inGameKey = "IS_PLAYER_IN_CURRENT_GAME";
constexpr auto inGameOverKey = "CURRENT_IN_GAMEOVER";
constexpr auto inBoxRoomKey = "CURRENT_IN_BOXROOM";
constexpr auto inFinalStoryKey = "CURRENT_IN_FINAL_STORY";
constexpr auto inTutorialKey = "IS_IN_TUTORAIL";
constexpr auto tutorialStepKey = "TUTORAIL_INDEX";
constexpr auto stageKey = "CURRENT_GAME_STAGE";
constexpr auto floorKey = "CURRENT_GAME_FLOOR";
constexpr auto turnKey = "CURRENT_GAME_TURN";
constexpr auto turnPhaseKey = "CURRENT_GAME_TURN_PHASE";
constexpr auto partyAttackedKey = "CURRENT_GAME_TURN_PARTY_ATTACKED";
constexpr auto boxCountKey = "CURRENT_BOXROOM_BOX_COUNT_KEY";
constexpr auto boxTextKey = "CURRENT_BOXROOM_RECENT_DIALOG_TEXT";

// Ends at stageCount - 1 because the value is used as an index into totalMap.
constexpr stored::Range ordinaryStages{0, stageCount - 1};

std::string boxKey(int slot) {
    return stored::key("CURRENT_BOXROOM_BOX_DATA", slot);
}

std::string boxIsNewKey(int slot) {
    return boxKey(slot) + "_isNew";
}

CurrentBlockData describe(const Block& block) {
    // The values are matched to the members of CurrentBlockData by position, so their order here
    // has to follow the declaration.
    return {block.getTag(), block.getBlockEventType(), block.getBuffType(), block.getFellowType(),
            block.getmyRoadBlockID()};
}

// Hit points are stored as text, together with the picture names, so that the monster can be shown
// again as it was.
CurrentMonsterData describe(const Monster& monster) {
    const auto& pictures = monster.getImg();
    return {.location = monster.getLocation(),
            .sizeType = monster.getMonsterSizeType(),
            .type = monster.getMonsterType(),
            .attackCountDown = monster.getAttkCD(),
            .regenerateCount = monster.getRegenerateCount(),
            .hp = monster.getMonsterHP().toString(),
            .maxHp = monster.getMonsterMaxHP().toString(),
            .backgroundImage = pictures.background,
            .mainImage = pictures.picture,
            .hpImage = pictures.bar,
            .hpBarImage = pictures.gauge};
}

/// The tutorial's board is never resumed: it is set up anew for each step.
std::optional<RunSnapshot> loadResumableBoard() {
    const std::optional<int> stage = stored::findInt(stageKey, ordinaryStages);
    // The stage is checked first, as it indexes totalMap for the floor limit. Floors count from 1,
    // so the floor 0 written by resetCurrentHandle means there is nothing to resume.
    if (!stage || !stored::findInt(floorKey, {1, totalMap[*stage].floors})) return std::nullopt;
    return RunSnapshot::load(totalMap[*stage].rows);
}

}  // namespace

CurrentGameManager* CurrentGameManager::getInstance() {
    static CurrentGameManager* instance = nullptr;
    if (!instance) {
        instance = new CurrentGameManager;
        // init runs after the pointer is set, so a call to getInstance from within it gets this
        // same object instead of creating another.
        instance->init();
    }
    return instance;
}

// The order matters. loadCurrentStage relies on game_ and inGame_, and it may reset everything,
// including inTutorial_. The tutorial state is read last because that reset does not touch its
// stored values.
void CurrentGameManager::init() {
    game_ = GameManager::getInstance();
    loadCurrentGameData();
    loadCurrentStage();
    loadTutorialGameData();
}

void CurrentGameManager::loadCurrentGameData() {
    inGame_ = stored::loadFlag(inGameKey);
    // Game over and box room are places within a run, so without a run their stored flags are
    // ignored. The final story is read by itself, since entering it clears inGame_.
    inGameOver_ = inGame_ && stored::loadFlag(inGameOverKey);
    inBoxRoom_ = inGame_ && stored::loadFlag(inBoxRoomKey);
    inFinalStory_ = stored::loadFlag(inFinalStoryKey);
    stage_ = stored::loadCount(stageKey, stageCount);
    // stage_ has to be loaded before this, because the highest valid floor depends on its map.
    floor_ = stored::loadCount(floorKey, mapOfStage(stage_).floors);
}

void CurrentGameManager::saveCurrentGameData() {
    stored::save(inGameKey, inGame_);
    stored::save(inGameOverKey, inGameOver_);
    stored::save(inBoxRoomKey, inBoxRoom_);
    stored::save(inFinalStoryKey, inFinalStory_);
    stored::save(stageKey, stage_);
    stored::save(floorKey, floor_);
}

void CurrentGameManager::loadTutorialGameData() {
    inTutorial_ = stored::loadFlag(inTutorialKey);
    tutorialStep_ = stored::loadCount(tutorialStepKey, tutorialSteps - 1);
}

void CurrentGameManager::rememberInCurrentGame() {
    inGame_ = true;
    stage_ = game_->getCurrentStage();
    floor_ = game_->getCurrentFloor();
    saveCurrentGameData();
}

void CurrentGameManager::rememberPlayerInGameOver() {
    inGameOver_ = true;
    floor_ = game_->getCurrentFloor();
    saveCurrentGameData();
}

void CurrentGameManager::resetPlayerInGameOver() {
    inGameOver_ = false;
    floor_ = game_->getCurrentFloor();
    saveCurrentGameData();
}

void CurrentGameManager::rememberPlayerInBoxRoom() {
    // Box progress is cleared on first entry only. A later call while still in the room, or after
    // resuming there, keeps the count and the text. The test must come before inBoxRoom_ is set
    // below.
    if (!inBoxRoom_) {
        saveBoxRoomBoxCount(noBox);
        saveRecentBoxText("");
    }
    inGame_ = inBoxRoom_ = true;
    stage_ = game_->getCurrentStage();
    floor_ = game_->getFinalFloor();
    saveCurrentGameData();
    undoLog_.clear();
}

void CurrentGameManager::rememberPlayerInFinalStory() {
    inGame_ = inBoxRoom_ = false;
    inFinalStory_ = true;
    // Uses the stage of the last story row, so the story table must not be empty.
    stage_ = totalStory.back().stage;
    saveCurrentGameData();
}

// Leaving the tutorial also wipes the run that was played in it. The flag is assigned after that
// reset and stored separately, since saveCurrentGameData does not write it. The last result is
// cleaned both on entering and on leaving.
void CurrentGameManager::rememberPlayerInTutorial(bool inTutorial) {
    if (!inTutorial) {
        setTutorial(0);
        resetCurrentHandle();
    }
    inTutorial_ = inTutorial;
    stored::save(inTutorialKey, inTutorial);
    SaveLoadManager::getInstance()->cleanResultData();
}

void CurrentGameManager::setTutorial(int step) {
    tutorialStep_ = step;
    stored::save(tutorialStepKey, step);
}

// Wipes the run's position, the opened boxes, the stored board and the undo log. The stored
// tutorial flag and step stay, and so do the box count and text, which rememberPlayerInBoxRoom
// clears on the next entry.
void CurrentGameManager::resetCurrentHandle() {
    inTutorial_ = inGame_ = inGameOver_ = inBoxRoom_ = inFinalStory_ = false;
    stage_ = floor_ = 0;
    saveCurrentGameData();
    for (int slot = 0; slot < boxSlots; ++slot) {
        saveOpenedBoxData(slot, noBox, false);
    }
    RunSnapshot::erase();
    undoLog_.clear();
    saveCurrentTurn();
}

void CurrentGameManager::rememberCurrentStage(PanelType type, const std::vector<Block*>& blocks, Hero* hero,
                                              const std::vector<Fellow*>& fellows,
                                              const std::vector<Monster*>& monsters) {
    // Other panels have no board to resume, so calling this there leaves the previous snapshot in
    // place.
    if (type != PANEL_TYPE_STAGE && type != PANEL_TYPE_TUTORIAL) return;

    RunSnapshot snapshot{.heroLocation = hero->getLocation(),
                         .monsterSpawnCount = game_->getMonsterManager()->getCurrentMonsterSpawnCount()};
    for (const Block* block : blocks) {
        snapshot.blocks.push_back(describe(*block));
    }
    for (const Fellow* fellow : fellows) {
        snapshot.fellows.push_back(fellow->getCharaType());
    }
    for (const Monster* monster : monsters) {
        snapshot.monsters.push_back(describe(*monster));
    }
    // The board is stored before the in-game flag, so the flag is not set for a run whose first
    // board has yet to be written. Entries logged before this point are part of the new snapshot,
    // which is why the undo log is cleared at the end.
    snapshot.save();
    rememberInCurrentGame();
    SaveLoadManager::getInstance()->saveRunCounters();
    undoLog_.clear();
}

void CurrentGameManager::rememberRecruit(CharacterType type) {
    // The recruit goes to the front of the stored party, which otherwise keeps the order
    // rememberCurrentStage was given.
    amendStoredBoard([type](RunSnapshot& board) { board.fellows.insert(board.fellows.begin(), type); });
    undoLog_.clear();
}

void CurrentGameManager::rememberRespite(int turns) {
    amendStoredBoard([turns](RunSnapshot& board) {
        for (CurrentMonsterData& monster : board.monsters) {
            // A monster that would strike in 2 turns strikes in 3 after a respite of 1, matching
            // what GameManager::addMonsterCD does on the live board.
            monster.attackCountDown += turns;
        }
    });
}

// Loads the stored board, changes it and saves it again. Without a loadable board nothing happens.
// snapshot_ is not updated, so it still shows the board as it was when the game started.
void CurrentGameManager::amendStoredBoard(const std::function<void(RunSnapshot&)>& amend) {
    std::optional<RunSnapshot> board = RunSnapshot::load(game_->getmyMapSetUp().rows);
    if (!board) return;
    amend(*board);
    board->save();
}

void CurrentGameManager::loadCurrentStage() {
    if (!inGame_) return;
    if (std::optional<RunSnapshot> snapshot = loadResumableBoard()) {
        snapshot_ = std::move(*snapshot);
    } else {
        // Without a usable board the flags would point to a run that cannot be shown, so all of it
        // is dropped.
        resetCurrentHandle();
    }
}

void CurrentGameManager::dropSnapshot() {
    resetCurrentHandle();
    // A run with 0 hearts counts as over in GameManager::isGameOvered, so the player gets the
    // starting hearts to begin again.
    if (game_->getHeart() == 0) game_->setHeart(GameManager::startingHearts);
}

std::vector<CurrentBlockData> CurrentGameManager::blocksHolding(BlockEventType type) const {
    // Filters a copy, so snapshot_ stays complete for the other lists and the blocks keep their
    // order.
    std::vector<CurrentBlockData> blocks = snapshot_.blocks;
    std::erase_if(blocks, [type](const CurrentBlockData& block) { return block.eventType != type; });
    return blocks;
}

std::vector<CurrentBlockData> CurrentGameManager::getRoadBlockList() const {
    return blocksHolding(BLOCK_EVENT_TYPE_ROADBLOCK);
}

std::vector<CurrentBlockData> CurrentGameManager::getBuffBlockList() const {
    return blocksHolding(BLOCK_EVENT_TYPE_BUFF);
}

std::vector<CurrentBlockData> CurrentGameManager::getFellowBlockList() const {
    return blocksHolding(BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW);
}

std::vector<CurrentBlockData> CurrentGameManager::getKingBonusBlockList() const {
    return blocksHolding(BLOCK_EVENT_TYPE_KING_BONUS);
}

void CurrentGameManager::saveCurrentTurn() {
    // The turns of the loading screen's board are not the run's.
    if (game_->getMyCurrentScene() != SCENE_LOADING) stored::save(turnKey, PanelManager::getInstance()->getGameTurn());
}

int CurrentGameManager::loadCurrentTurn() const {
    return stored::loadCount(turnKey);
}

void CurrentGameManager::saveTurnPhase(TurnPhase phase, bool partyAttacked) {
    // The phase is written last, so that by the time a new phase is stored the flag belonging to
    // it is already there.
    stored::save(partyAttackedKey, partyAttacked);
    stored::save(turnPhaseKey, phase);
}

TurnPhase CurrentGameManager::loadTurnPhase() const {
    const auto phase = TurnPhase{stored::loadCount(turnPhaseKey, static_cast<int>(TurnPhase::HandingBack))};
    // No route is drawn before a floor's first turn.
    return phase == TurnPhase::Drawing && loadCurrentTurn() == 0 ? TurnPhase::MonstersEntering : phase;
}

bool CurrentGameManager::loadPartyAttacked() const {
    return stored::loadFlag(partyAttackedKey);
}

void CurrentGameManager::updateRoute(BuffType kind) {
    const bool isBag = kind == BUFF_TYPE_MONEY_SMALL || kind == BUFF_TYPE_MONEY_MEDIUM || kind == BUFF_TYPE_MONEY_BIG;
    // Bags log the coins worked out by calAddCoint, not the bag's base amount, while other pickups
    // count as one. Both come as text, so the string overload is chosen.
    updateRoute(kind, isBag ? game_->calAddCoint(GameManager::getBagCoins(kind)).toString() : "1");
}

void CurrentGameManager::updateRoute(BuffType kind, int amount) {
    undoLog_.add(kind, std::to_string(amount));
}

void CurrentGameManager::updateRoute(BuffType kind, const std::string& coins) {
    undoLog_.add(kind, coins);
}

void CurrentGameManager::saveBoxRoomBoxCount(int count) {
    stored::save(boxCountKey, count);
}

int CurrentGameManager::loadBoxRoomBoxCount() const {
    // The upper bound is boxSlots itself, because this is a count and all slots may be in use.
    // noBox tells a room without a stored count from one with a count of 0.
    return stored::loadInt(boxCountKey, noBox, {0, boxSlots});
}

void CurrentGameManager::saveOpenedBoxData(int slot, int contentId, bool isNew) {
    stored::save(boxKey(slot), contentId);
    stored::save(boxIsNewKey(slot), isNew);
}

int CurrentGameManager::loadOpenedBoxData(int slot) const {
    // The content is an equipment kind used as an index, so the range ends one below EQUIP_TOTAL.
    // noBox marks a slot that has not been opened.
    return stored::loadInt(boxKey(slot), noBox, {0, EQUIP_TOTAL - 1});
}

bool CurrentGameManager::loadOpenedBoxIsNew(int slot) const {
    return stored::loadFlag(boxIsNewKey(slot));
}

void CurrentGameManager::saveRecentBoxText(const std::string& text) {
    stored::save(boxTextKey, text);
}

std::string CurrentGameManager::loadRecentBoxText() const {
    return stored::loadText(boxTextKey);
}

}  // namespace dunmarrow
