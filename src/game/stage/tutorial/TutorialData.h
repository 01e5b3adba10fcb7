/// The tutorial's four lessons, as a table.
#pragma once

#include <array>
#include <vector>

#include "game/state/RunSnapshot.h"

namespace dunmarrow {

/// A menu button that the tutorial has the player press.
struct TutorailButtonQuest {
    GameConstant::ShopType type;
    int index;  ///< The row: a class, a skill or a row of the shop.
};

/// One of the tutorial's scripted turns.
struct Tutorial_DATA {
    int step;  ///< From 1.
    int heroCell;
    std::vector<int> route;  ///< The only cells that may be entered; the last one lies on the monster.
    std::vector<CurrentBlockData> itemBlocks;
    std::vector<CurrentMonsterData> monsters;
    std::vector<TutorailButtonQuest> buttonQuests;  ///< Walked through after the step's first line.
    bool heartGuide;                                ///< Explains hearts before the turn ends.
    std::vector<TutorailButtonQuest> endQuests;     ///< Only the last step has any.
    bool coffinGuide;                               ///< Explains coffins before the step's dialog.
};

extern const std::array<Tutorial_DATA, 4> totalTutorial;
/// The road blocks, which are the same in every step.
extern const std::vector<CurrentBlockData> tutorialBlockData;

}  // namespace dunmarrow
