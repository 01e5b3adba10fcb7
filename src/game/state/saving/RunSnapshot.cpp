/*
 * Writes the board, party and monsters of a stage in progress to the store under indexed keys, and
 * reads them back with a check on their numbers. One generic walk pairs keys, fields and ranges;
 * the visitor passed to it, a writer or a reader, decides the direction. Loading gives a whole
 * snapshot or nothing, since a single missing or out-of-range number rejects the lot. Erasing just
 * sets the three list sizes to 0, which is enough to make the next load fail.
 */
#include "game/state/RunSnapshot.h"

#include <algorithm>

#include "game/stage/rules/Grid.h"
#include "game/state/saving/Stored.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr auto blockTotalKey = "CURRENT_TOTAL_STAGE_BLOCK";
constexpr auto fellowTotalKey = "CURRENT_TOTAL_STAGE_FELLOW";
constexpr auto monsterTotalKey = "CURRENT_TOTAL_STAGE_MONSTER";

constexpr stored::Range smallNumber{-999, 999};

/// Hands every stored value of a snapshot to the visitor, with its key and its range. Loading and saving both go
/// through here, so they cannot drift apart.
void visitValues(auto& snapshot, int cells, auto& visitor) {
    // Cells count from 0, so a board of 30 cells accepts 0 to 29.
    const stored::Range cell{0, cells - 1};
    visitor.number("CURRENT_HERO_LOCATION", snapshot.heroLocation, cell);
    visitor.number("CURRENT_MONSTER_SPAWN_COUNT", snapshot.monsterSpawnCount, smallNumber);

    // The count must equal the number of cells exactly, so a snapshot of a board of another size
    // is refused. Each size is visited before its elements, because the reader resizes the list
    // that the loop then walks.
    visitor.size(blockTotalKey, snapshot.blocks, {cells, cells});
    for (int i = 0; auto& block : snapshot.blocks) {
        // Captures the index by value and advances i once per block, so that the keys of one block
        // share a number.
        const auto key = [index = i++](const char* prefix) { return stored::key(prefix, index); };
        visitor.number(key("CURRENT_TARGET_BLOCK_ID"), block.cell, cell);
        visitor.number(key("CURRENT_TARGET_BLOCK_EVENT_ID"), block.eventType, {0, BLOCK_EVENT_TYPE_MONSTER});
        visitor.number(key("CURRENT_TARGET_BLOCK_BUFF_TYPE_ID"), block.buffType, {0, BUFF_TYPE_TOTAL});
        visitor.number(key("CURRENT_TARGET_BLOCK_CHARACTER_TYPE_ID"), block.characterType, {0, CHARACTER_TYPE_TOTAL});
        visitor.number(key("CURRENT_TARGET_ROADBLOCK_BLOCK_ID"), block.roadBlockId, {-1, 1});
    }

    visitor.size(fellowTotalKey, snapshot.fellows, {0, RunSnapshot::maxFellows});
    for (int i = 0; auto& fellow : snapshot.fellows) {
        visitor.number(stored::key("CURRENT_TARGET_FELLOW_TYPE_ID", i++), fellow,
                       {CHARACTER_TYPE_WARRIOR, CHARACTER_TYPE_TOTAL - 1});
    }

    // The party may be empty, but at least one monster is required. An erased snapshot therefore
    // fails here whatever the size of the board.
    visitor.size(monsterTotalKey, snapshot.monsters, {1, cells});
    for (int i = 0; auto& monster : snapshot.monsters) {
        const auto key = [index = i++](const char* prefix) { return stored::key(prefix, index); };
        visitor.number(key("CURRENT_TARGET_MONSTER_LOCATE_ID"), monster.location, cell);
        visitor.number(key("CURRENT_TARGET_MONSTER_SIZE_ID"), monster.sizeType, {0, MONSTER_SIZE_TYPE_TOTAL - 1});
        visitor.number(key("CURRENT_TARGET_MONSTER_TYPE_ID"), monster.type, {HUMAN, BOSS});
        visitor.number(key("CURRENT_TARGET_MONSTER_ATTK_CD_ID"), monster.attackCountDown, smallNumber);
        visitor.number(key("CURRENT_TARGET_MONSTER_REGENERATE_COUNT_ID"), monster.regenerateCount, smallNumber);
        visitor.digits(key("CURRENT_TARGET_MONSTER_CURRENT_HP_ID"), monster.hp);
        visitor.digits(key("CURRENT_TARGET_MONSTER_MAX_HP_ID"), monster.maxHp);
        visitor.text(key("CURRENT_TARGET_MONSTER_IMG_BG_ID"), monster.backgroundImage);
        visitor.text(key("CURRENT_TARGET_MONSTER_MAIN_BG_ID"), monster.mainImage);
        visitor.text(key("CURRENT_TARGET_MONSTER_HP_IMG_ID"), monster.hpImage);
        visitor.text(key("CURRENT_TARGET_MONSTER_HP_BAR_ID"), monster.hpBarImage);
    }
}

// Ignores the ranges: a value outside its range is stored as it is and makes the next load return
// nothing.
struct Writer {
    void number(const std::string& key, int value, stored::Range) { stored::save(key, value); }
    void size(const std::string& key, const auto& list, stored::Range) { stored::save(key, int(list.size())); }
    void digits(const std::string& key, const std::string& text) { stored::save(key, text); }
    void text(const std::string& key, const std::string& text) { stored::save(key, text); }
};

// Carries on after a failure with 0 in place of the value, so damaged must be looked at before the
// snapshot is used.
struct Reader {
    bool damaged = false;

    template <class T>
    T require(std::optional<T> value) {
        // Accumulates, so that a good value later on cannot hide an earlier failure.
        damaged |= !value;
        return value.value_or(0);
    }
    template <class T>
    void number(const std::string& key, T& value, stored::Range range) {
        value = static_cast<T>(require(stored::findInt(key, range)));
    }
    void size(const std::string& key, auto& list, stored::Range range) {
        // A size that fails its check becomes 0, so the loop over the list is skipped and no
        // damaged length is allocated.
        list.resize(require(stored::findInt(key, range)));
    }
    // Goes through TrillionNumber so that text other than a run of digits counts as damage.
    void digits(const std::string& key, std::string& text) { text = require(stored::findBig(key)).toString(); }
    // Image names are taken unchecked; a missing one does not mark the snapshot as damaged.
    void text(const std::string& key, std::string& text) { text = stored::loadText(key); }
};

}  // namespace

std::optional<RunSnapshot> RunSnapshot::load(int rows) {
    const Grid grid{rows};
    RunSnapshot snapshot;
    Reader reader;
    visitValues(snapshot, grid.cellCount(), reader);
    // The ranges judge each number alone. This checks the ones that depend on each other: size
    // against location, and health against its maximum, so that 50 of 40 is refused.
    const auto isPossible = [grid](const CurrentMonsterData& monster) {
        return grid.fits(monster.sizeType, monster.location) &&
               TrillionNumber(monster.hp) <= TrillionNumber(monster.maxHp);
    };
    if (reader.damaged || !std::ranges::all_of(snapshot.monsters, isPossible)) return std::nullopt;
    return snapshot;
}

void RunSnapshot::save() const {
    Writer writer;
    // The cell count comes from the list itself, so the block range is met by definition here;
    // load compares it with the rows it is given.
    visitValues(*this, static_cast<int>(blocks.size()), writer);
}

void RunSnapshot::erase() {
    for (const char* key : {blockTotalKey, fellowTotalKey, monsterTotalKey}) {
        stored::save(key, 0);
    }
}

}  // namespace dunmarrow
