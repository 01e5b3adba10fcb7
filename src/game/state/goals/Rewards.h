/// Pays the rewards of quests and achievements, and words them.
#pragma once

#include <string>

#include "game/state/GameConstant.h"

namespace dunmarrow {

/// Gives the reward and returns the text of what was given: a gacha item at its maximum is paid in tickets.
std::string grantReward(GameConstant::RewardType type, int amount);
std::string describeReward(GameConstant::RewardType type, int amount);

}  // namespace dunmarrow
