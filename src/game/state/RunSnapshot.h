/// A board as it is stored. The preset boards of the tutorial and the loading screen are written the same way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/state/GameConstant.h"

namespace dunmarrow {

struct CurrentBlockData {
    int cell;
    GameConstant::BlockEventType eventType;
    GameConstant::BuffType buffType;
    GameConstant::CharacterType characterType;
    int roadBlockId;  ///< The picture variant, 0 or 1; -1 without a road block.
};

/// A preset board's record of an item. The fellow is the one that a scripted coffin holds.
constexpr CurrentBlockData itemRecord(int cell, GameConstant::BuffType kind,
                                      GameConstant::CharacterType fellow = GameConstant::CHARACTER_TYPE_TOTAL) {
    return {cell, GameConstant::BLOCK_EVENT_TYPE_BUFF, kind, fellow, -1};
}

struct CurrentMonsterData {
    int location;
    GameConstant::MonsterSizeType sizeType;
    GameConstant::MonsterType type;
    int attackCountDown;
    int regenerateCount;
    std::string hp;     ///< Decimal digits.
    std::string maxHp;  ///< Decimal digits.
    std::string backgroundImage;
    std::string mainImage;
    std::string hpImage;     ///< The fourth name of Monster::getImg.
    std::string hpBarImage;  ///< The third name of Monster::getImg.
};

/// What is still to happen on a stored board before the player draws again. The numbers are stored.
enum class TurnPhase {
    Drawing,
    Ending,
    EndingAfterBlow,  ///< A monster has struck, so a fresh board follows.
    MonstersEntering,
    HandingBack,
};

struct RunSnapshot {
    /// Far beyond any real party: a larger stored number is damage.
    static constexpr int maxFellows = 9999;

    int heroLocation = -1;
    int monsterSpawnCount = 0;
    std::vector<CurrentBlockData> blocks;
    std::vector<GameConstant::CharacterType> fellows;  ///< In walking order.
    std::vector<CurrentMonsterData> monsters;

    /// Nothing when a number is damaged or impossible on a board with this many rows.
    static std::optional<RunSnapshot> load(int rows);
    void save() const;
    /// Stores that there is no board.
    static void erase();
};

}  // namespace dunmarrow
