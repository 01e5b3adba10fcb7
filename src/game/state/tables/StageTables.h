/// What each stage holds, and where the story interrupts the journey.
#pragma once

#include <array>
#include <vector>

#include "game/state/GameConstant.h"

namespace dunmarrow {

inline constexpr int stageCount = 81;
inline constexpr int boardColumns = 7;
/// The special maps have the same number as stage index and as stage number.
inline constexpr int firstSpecialStage = 10000;
inline constexpr int tutorialStage = 10001;

struct MAP_SET_UP {
    int stageNumber;  ///< The stage index + 1.
    int killsPerFloor;
    int floors;
    int monstersOnNewBoard;
    int field;  ///< The landscape, 0 to 9.
    int rows;
    std::vector<GameConstant::MonsterColor> monsterColors;
    std::vector<GameConstant::BuffType> itemKinds;
};

struct STORY_DATA {
    int stage;  ///< The stage index once the cleared stage has been left behind.
    int story;
};

extern const std::array<MAP_SET_UP, stageCount> totalMap;
extern const std::array<MAP_SET_UP, 2> totalOtherMap;
/// The first row is the opening, the last the ending.
extern const std::array<STORY_DATA, 12> totalStory;

/// The map of a stage index. An index beyond the journey gives its nearer end.
const MAP_SET_UP& mapOfStage(int stage);

}  // namespace dunmarrow
