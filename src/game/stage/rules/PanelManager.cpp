/*
 * Keeps the board's blocks, hero, fellows and monsters and answers questions about them by cell
 * number, which is both the index into the block list and the tag that a block carries. init
 * fetches the other managers, and inputPanelObject must have run before anything that looks around
 * the hero or asks for a block's position. Answers that depend on the map, such as the number of
 * rows, are fetched from the game manager each time.
 */
#include "game/stage/rules/PanelManager.h"

#include <algorithm>

#include "framework/storage/DataManager.h"
#include "game/stage/board/Block.h"
#include "game/stage/board/BoardDepth.h"
#include "game/stage/board/PanelAnimationManager.h"
#include "game/stage/figures/Fellow.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/figures/Monster.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/QuestManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

// The returned length is that of the whole sequence, the 0.2 second fade included, so a caller
// that waits for it finds the sprite hidden.
float playDrop(Sprite* sprite, const char* pattern) {
    const ActionPtr drop = sequence(showSelf(), PanelAnimationManager::effect(pattern, 5), fadeOut(0.2f), hideSelf());
    sprite->run(drop);
    return drop->getDuration();
}

}  // namespace

PanelManager* PanelManager::getInstance() {
    // Published before it is set up, since the managers that it asks for ask for it in turn.
    static PanelManager* instance = nullptr;
    if (!instance) {
        instance = new PanelManager;
        instance->init();
    }
    return instance;
}

// generateHeroLocation reads the number of rows through game_, so it must come after game_ is set.
// It needs no hero, which is why hero_ may still be null here.
void PanelManager::init() {
    hero_ = nullptr;
    game_ = GameManager::getInstance();
    quests_ = QuestManager::getInstance();
    run_ = CurrentGameManager::getInstance();
    generateHeroLocation();
}

// The hero must not be null, as his location is read at once to set the mark. The walking order is
// rebuilt from the arguments, hero in front, so that it matches the fellows handed in.
void PanelManager::inputPanelObject(const std::vector<Block*>& blocks, Hero* hero, const std::vector<Fellow*>& fellows,
                                    const std::vector<Monster*>& monsters) {
    inputPanelBlock(blocks);
    hero_ = hero;
    markedHeroCell_ = hero->getLocation();
    refreshFellowList(fellows);
    monsters_.assign(monsters.begin(), monsters.end());
    walkOrder_.assign(1, hero);
    walkOrder_.insert(walkOrder_.end(), fellows.begin(), fellows.end());
}

void PanelManager::inputPanelBlock(const std::vector<Block*>& blocks) {
    blocks_.assign(blocks.begin(), blocks.end());
}

void PanelManager::inputCreateFellowCallback(std::function<void(Fellow*, bool*, bool)> callback, Node* owner) {
    onCreateFellow_.set(std::move(callback), owner);
}

void PanelManager::inputFellowDeadHandle(std::function<void()> callback, Node* owner) {
    onFellowDead_.set(std::move(callback), owner);
}

void PanelManager::inputPartyNoticeCallback(std::function<void(ShopType)> callback, Node* owner) {
    onPartyNotice_.set(std::move(callback), owner);
}

void PanelManager::inputFellowNoticeCallback(std::function<void(CharacterType, bool)> callback, Node* owner) {
    onFellowNotice_.set(std::move(callback), owner);
}

void PanelManager::setGameTurn(int turn) {
    // Set before the save, because saveCurrentTurn is not handed the number.
    turn_ = turn;
    run_->saveCurrentTurn();
}

void PanelManager::turnEndFinish() {
    DataManager::getInstance()->saveData("CURRENT_WAVE_BONUS_FINISH", false);
}

// ---- Cells

Grid PanelManager::grid() const {
    return {.rows = game_->getmyMapSetUp().rows};
}

// A cell outside the board gives null. getDirectionBlock counts on this when there is no neighbour
// on the side it asks for.
Block* PanelManager::getPanelBlock(int cell) const {
    return cell >= 0 && cell < std::ssize(blocks_) ? blocks_[cell].get() : nullptr;
}

// Unlike getPanelBlock this does not check the range, so the cell must be on the board.
Vec2 PanelManager::getPanelBlockPos(int cell) const {
    return blocks_[cell]->getBlockPos();
}

int PanelManager::getBlockLocalZOrder(int cell) {
    return depth::content - cell;
}

Block* PanelManager::getDirectionBlock(int cell, blockDirection direction) const {
    return getPanelBlock(grid().neighbour(cell, direction).value_or(Grid::noCell));
}

Block* PanelManager::getHeroDirectionBlock(blockDirection direction) const {
    return getDirectionBlock(hero_->getLocation(), direction);
}

// Cells are numbered row by row: one step right adds 1 and one step up adds Grid::columns. The
// same cell twice, or cells further apart, give BLOCK_DIRECTION_NONE.
blockDirection PanelManager::compareDirection(int cell, int origin) {
    switch (cell - origin) {
        case Grid::columns: return BLOCK_DIRECTION_UP;
        case -Grid::columns: return BLOCK_DIRECTION_DOWN;
        case -1: return BLOCK_DIRECTION_LEFT;
        case 1: return BLOCK_DIRECTION_RIGHT;
        default: return BLOCK_DIRECTION_NONE;
    }
}

// ---- The party

bool PanelManager::checkTypeCharaInQueue(CharacterType type) const {
    return game_->getSameTypeFellowCount(type) > 0;
}

Fellow* PanelManager::getFellowOnTopOfBlock(int cell) const {
    // The list is searched from the front, so when several fellows share a cell the newest recruit
    // is returned.
    const auto fellow = std::ranges::find(fellows_, cell, [](const Fellow* member) { return member->getLocation(); });
    return fellow == fellows_.end() ? nullptr : fellow->get();
}

std::vector<CharacterType> PanelManager::checkAvailableFellowList() const {
    std::vector<CharacterType> types;
    for (const CharacterType type : each(CHARACTER_TYPE_WARRIOR, CHARACTER_TYPE_TOTAL)) {
        if (game_->isHeroUnlocked(type)) types.push_back(type);
    }
    return types;
}

GameRarity PanelManager::log_fellowRanomPercent() const {
    GameRarity rarity = RARITY_NONE;
    for (int draw = 0; draw < 100; ++draw) {
        rarity = game_->getRandomRartiy(RARITY_OBJECT_FELLOW);
    }
    return rarity;
}

// ---- Monsters

std::vector<Monster*> PanelManager::getOtherMonsterList(const Monster* monster) const {
    std::vector<Monster*> others(monsters_.begin(), monsters_.end());
    // A monster that is not in the list removes nothing, and the caller gets the full copy.
    std::erase(others, monster);
    return others;
}

// Dead monsters keep their place in the list and are counted, so a monster's order does not shift
// when another one dies.
int PanelManager::getMonsterOrder(const Monster* monster) const {
    const auto found = std::ranges::find(monsters_, monster, &Ref<Monster>::get);
    return found == monsters_.end() ? noMonsterOrder : static_cast<int>(found - monsters_.begin());
}

int PanelManager::getMyMonsterCountFromMap() const {
    return game_->getmyMapSetUp().monstersOnNewBoard;
}

Monster* PanelManager::findMonsterInBlock(const Block* block, const Monster* except) const {
    for (Monster* monster : monsters_) {
        // The dead stay in the list and have to be skipped here. Passing a monster as the
        // exception lets it look for others on its own footprint.
        if (monster != except && !monster->isDead() && monster->covers(block->getTag())) return monster;
    }
    return nullptr;
}

int PanelManager::getMonsterLocation(const Monster* monster) const {
    return monster->getLocation();
}

Vec2 PanelManager::getMonsterPosition(const Monster* monster) const {
    // The anchor is the leftmost column, so the middle lies half a cell to the right for each
    // extra column: two columns shift by half a cell, one column by nothing.
    const int extraColumns = getMonsterSizeWidth(monster->getMonsterSizeType());
    return getPanelBlockPos(monster->getLocation()) + Vec2{extraColumns * Grid::cellSize / 2, 0};
}

float PanelManager::playBagDrop(Sprite* sprite) const {
    return playDrop(sprite, "effect/drop_kill_%02d.png");
}

float PanelManager::playCoinDrop(Sprite* sprite) const {
    return playDrop(sprite, "effect/item/get_coin_%02d.png");
}

float PanelManager::playAtkUp(Sprite* sprite) const {
    return playDrop(sprite, "effect/item/get_atk_up_%02d.png");
}

float PanelManager::playAddHeart(Sprite* sprite) const {
    return playDrop(sprite, "effect/item/get_hp_%02d.png");
}

}  // namespace dunmarrow
