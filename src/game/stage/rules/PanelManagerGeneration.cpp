/*
 * Fills the board's cells, either by chance or from a saved run. generateNewPanel rolls the
 * amounts first, then places hero, monsters, road blocks, items and gifts in that order, each kind
 * searching among the cells that the earlier ones left free. Items are drawn against rations that
 * generateBuffBlock resets for each board, except for hearts, whose limit the game manager keeps.
 * loadCustomPanel draws nothing and writes the saved records back to their own cells.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "game/stage/board/Block.h"
#include "game/stage/figures/Hero.h"
#include "game/stage/figures/Monster.h"
#include "game/stage/rules/Chance.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

struct ItemSpawnRange {
    int rows;
    int fewest;
    int most;
};

constexpr std::array<ItemSpawnRange, 3> totalItemSpawnRange{{{6, 8, 16}, {8, 14, 30}, {10, 20, 42}}};
constexpr int coffinsPerBoard = 3;

// Both ends are included: 4 to 8 is 4 plus a number from 0 to 4.
int drawBetween(int fewest, int most) {
    return fewest + randomBelow(most - fewest + 1);
}

// The first three stages and the special ones get none. Stage 7 gets 3, stage 8 gets 4, stage 38
// gets 5 and stage 65 gets 6.
int wildGrassCount(int stage) {
    if (stage < 4 || stage >= firstSpecialStage) return 0;
    return stage < 8 ? 3 : stage < 38 ? 4 : stage < 65 ? 5 : 6;
}

void putItem(Block* block, BuffType kind) {
    // findFreeBlock may come back with null, in which case the item is simply dropped.
    if (block) block->setBlockType(BLOCK_EVENT_TYPE_BUFF, kind, CHARACTER_TYPE_TOTAL);
}

}  // namespace

void PanelManager::generateNewPanel() {
    const int items = getPanelItemNum(static_cast<int>(game_->getEquipValue(BANDITRY_MAP)));
    const int roadBlocks = drawBetween(4, 8);
    const int bunnyFellows = drawBonusCellCount(game_->checkIsBunnyBonus());
    const int kingCells = drawBonusCellCount(game_->checkIsKingBonus());

    // The hero comes first so that his new cell is marked before anything looks for a free one,
    // and so that the road blocks are tested against where he really stands.
    refreshCharacter();
    generateMonsterBlock();
    generateRoadblockBlock(roadBlocks);
    generateBuffBlock(items);
    generateFellowBlock(bunnyFellows);
    generateKingBonusBlock(kingCells);
}

/// Each active bonus costs one of the bonus turns.
int PanelManager::drawBonusCellCount(bool bonusActive) {
    if (!bonusActive) return 0;
    // The turn is paid when the count is rolled, whether or not free cells are found for the gifts
    // later.
    game_->saveBonusTurn(game_->getBonusTurn() - 1);
    return drawBetween(2, 3);
}

// ---- Cells

void PanelManager::refreshBlock() {
    for (Block* block : blocks_) {
        block->refreshBlock();
    }
}

void PanelManager::refreshBlock(int cell) {
    blocks_[cell]->refreshBlock();
}

/// It may miss the last few free cells of a crowded board, and so leaves a little room to walk in.
Block* PanelManager::findFreeBlock() const {
    // Cells are picked with repetition, one try more than there are cells. With a single free cell
    // among 36, all 37 tries miss it about 35% of the time, so callers must handle null.
    for (std::size_t attempt = 0; attempt <= blocks_.size(); ++attempt) {
        Block* block = randomPick(blocks_);
        if (block->isBlockAvailable()) return block;
    }
    return nullptr;
}

int PanelManager::getAvailableBlock() const {
    const Block* block = findFreeBlock();
    return block ? block->getTag() : Grid::noCell;
}

// ---- The hero

int PanelManager::generateHeroLocation() {
    // Only the mark is drawn here; the hero's node is not touched until setHeroLocation.
    markedHeroCell_ = randomBelow(grid().cellCount());
    return markedHeroCell_;
}

void PanelManager::setHeroLocation(int cell) {
    // The previously marked cell is not cleared here. refreshCharacter does that first, while the
    // mark still points to it.
    markedHeroCell_ = cell == Grid::noCell ? hero_->getLocation() : cell;
    hero_->setPosition(getPanelBlockPos(markedHeroCell_));
    blocks_[markedHeroCell_]->setBlockType(BLOCK_EVENT_TYPE_HERO);
}

void PanelManager::refreshCharacter() {
    // A monster may have landed on the cell that the hero has left.
    if (!blocks_[markedHeroCell_]->isMonsterBlock()) refreshBlock(markedHeroCell_);
    setHeroLocation(Grid::noCell);
}

bool PanelManager::checkCanMove() const {
    // One neighbour without a road block is enough. Monsters do not count as obstacles, and
    // nothing beyond the next cell is looked at.
    return std::ranges::any_of(grid().neighbours(hero_->getLocation()),
                               [this](int cell) { return !blocks_[cell]->isRoadBlock(); });
}

// ---- Monsters and road blocks

void PanelManager::generateMonsterBlock() {
    for (Monster* monster : monsters_) {
        if (monster->isDead()) continue;
        getAvailableMonsterBlock(false, monster);
        setMonsterLocation(monster);
        standOnAnchor(monster);
        monster->born();
    }
}

void PanelManager::generateRoadblockBlock(int count) {
    // Road blocks are laid anew until the hero has a way out, since two of them can already shut
    // him into a corner. Each round first clears the earlier ones, and only those, so hero and
    // monsters keep their cells.
    do {
        for (Block* block : blocks_) {
            if (block->isRoadBlock()) block->refreshBlock();
        }
        for (int placed = 0; placed < count; ++placed) {
            if (Block* block = findFreeBlock()) block->setBlockType(BLOCK_EVENT_TYPE_ROADBLOCK);
        }
    } while (!checkCanMove());
}

// ---- Items

int PanelManager::getPanelItemNum(int extra) const {
    // A board whose number of rows is not in the table uses the first entry. The extra raises only
    // the upper end: 6 rows with an extra of 2 give 8 to 18 items.
    const auto found = std::ranges::find(totalItemSpawnRange, grid().rows, &ItemSpawnRange::rows);
    const ItemSpawnRange& range = found == totalItemSpawnRange.end() ? totalItemSpawnRange.front() : *found;
    return drawBetween(range.fewest, range.most + extra);
}

void PanelManager::generateBuffBlock(int count) {
    const float keyBonus = game_->getGachaValue(GACHA_PANEL_KEY_BONUS);
    // The bonus is a fraction turned into a percentage, so 0.25 gives a 25% chance of a second
    // key. The rations must be set before the first getAvailableMapItem below, which uses them up.
    keysLeft_ = keyBonus != 0 && rollChance(keyBonus * 100) ? 2 : 1;
    coffinsLeft_ = coffinsPerBoard;

    const int stage = game_->getStageNum();
    for (int grass = wildGrassCount(stage); grass > 0; --grass) {
        putItem(findFreeBlock(), BUFF_TYPE_WILD_GRASS);
    }
    // Adding a whole board's worth of items leaves a special stage almost full; the surplus finds
    // no free block and is dropped.
    if (stage >= firstSpecialStage) count += grid().cellCount();
    for (; count > 0; --count) {
        // The kind is drawn before the cell, so a rationed item is used up even when no free block
        // turns up for it.
        const BuffType kind = getAvailableMapItem();
        putItem(findFreeBlock(), kind);
    }
}

BuffType PanelManager::getAvailableMapItem() {
    // Special stages skip the rations altogether.
    if (game_->getStageNum() >= firstSpecialStage) return randomPick(game_->getCurrentMapItemList());

    // Every map has kinds that are not rationed, so the search ends.
    const std::vector<BuffType> candidates = itemCandidates();
    while (true) {
        const BuffType kind = randomPick(candidates);
        // The check has already taken the item off its ration when it lets a kind through, so it
        // must run just once for each item handed out.
        if (!checkItemIsOverLimit(kind)) return kind;
    }
}

/// The map's kinds, with more coffins among them the higher the coffin skill is.
std::vector<BuffType> PanelManager::itemCandidates() const {
    std::vector<BuffType> kinds = game_->getCurrentMapItemList();
    if (std::ranges::count(kinds, BUFF_TYPE_COFFIN_RANDOM_FELLOW) == 0) return kinds;

    // Ten kinds and a skill of 0.25 give 0.25 * 8 = 2, so three more coffins are added. A result
    // that rounds to 0 adds none. This only makes coffins likelier to be drawn; coffinsLeft_ still
    // caps them.
    const long extra = std::lround(game_->getSkillValue(COFFIN_PRECENT_UP) * static_cast<float>(kinds.size() - 2));
    if (extra > 0) kinds.insert(kinds.end(), extra + 1, BUFF_TYPE_COFFIN_RANDOM_FELLOW);
    return kinds;
}

bool PanelManager::checkItemIsOverLimit(BuffType kind) {
    const auto exhausted = [](int& ration) {
        if (ration < 1) return true;
        --ration;
        return false;
    };
    switch (kind) {
        case BUFF_TYPE_TREASURE_KEY: return exhausted(keysLeft_);
        case BUFF_TYPE_COFFIN_RANDOM_FELLOW: return exhausted(coffinsLeft_);
        case BUFF_TYPE_HEART:
            if (game_->getItemHeartMaxSpawnLimit() < 1) return true;
            game_->deductItemHeartMaxSpawnLimit();
            return false;
        default: return false;
    }
}

// ---- The bonus rooms' gifts

CharacterType PanelManager::drawFellowType() const {
    // The rarity is drawn first, then a fellow among the unlocked ones of that rarity.
    return randomPick(game_->getUnlockFellow(game_->getRandomRartiy(RARITY_OBJECT_FELLOW)));
}

void PanelManager::generateFellowBlock(int count) {
    for (; count > 0; --count) {
        if (Block* block = findFreeBlock()) block->setBlockType(BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW, drawFellowType());
    }
}

void PanelManager::generateKingBonusBlock(int count) {
    constexpr std::array gifts{BUFF_TYPE_MONEY_SMALL, BUFF_TYPE_MONEY_MEDIUM};
    for (; count > 0; --count) {
        if (Block* block = findFreeBlock()) {
            block->setBlockType(BLOCK_EVENT_TYPE_KING_BONUS, randomPick(gifts), CHARACTER_TYPE_TOTAL);
        }
    }
}

// ---- Saved and scripted boards

void PanelManager::loadCustomPanel() {
    // Hero and monsters must have been handed in already. The fellows come last and start on the
    // hero's cell.
    setHeroLocation(Grid::noCell);
    customMonsterBlock({});
    customRoadblockBlock(run_->getRoadBlockList());
    customBuffBlock(run_->getBuffBlockList());
    customFellowBlock(run_->getFellowBlockList());
    customKingBonusBlock(run_->getKingBonusBlockList());
    customCreateFellow(run_->getFellowDataList());
}

void PanelManager::customMonsterBlock(const std::vector<Monster*>& monsters) {
    if (!monsters.empty()) monsters_.assign(monsters.begin(), monsters.end());
    for (Monster* monster : monsters_) {
        // Unlike in generateMonsterBlock, born also runs for the dead here, and before the monster
        // is placed. The living keep their saved location as the anchor instead of being given a
        // new one.
        monster->born();
        if (monster->isDead()) continue;
        anchorMonster(monster, monster->getLocation());
        setMonsterLocation(monster);
        standOnAnchor(monster);
    }
}

void PanelManager::customRoadblockBlock(const std::vector<CurrentBlockData>& records) {
    for (const auto& record : records) {
        // The cell is used as an index unchecked, here and in the functions below, so the records
        // must come from a board of the same size.
        blocks_[record.cell]->setBlockType(BLOCK_EVENT_TYPE_ROADBLOCK, record.roadBlockId);
    }
}

void PanelManager::customBuffBlock(const std::vector<CurrentBlockData>& records) {
    for (const auto& record : records) {
        blocks_[record.cell]->setBlockTypeCustiom(record.eventType, record.buffType, record.characterType);
    }
}

void PanelManager::customFellowBlock(const std::vector<CurrentBlockData>& records) {
    for (const auto& record : records) {
        blocks_[record.cell]->setBlockType(BLOCK_EVENT_TYPE_BUNNY_BONUS_FELLOW, record.characterType);
    }
}

void PanelManager::customKingBonusBlock(const std::vector<CurrentBlockData>& records) {
    for (const auto& record : records) {
        blocks_[record.cell]->setBlockTypeCustiom(BLOCK_EVENT_TYPE_KING_BONUS, record.buffType, CHARACTER_TYPE_TOTAL);
    }
}

void PanelManager::customCreateFellow(const std::vector<CharacterType>& types) {
    for (const CharacterType type : types) {
        // They do not join as new recruits, so each goes to the back of the line and the saved
        // order is kept.
        createFellow(hero_->getLocation(), type, false, true);
    }
}

}  // namespace dunmarrow
