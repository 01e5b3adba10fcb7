/*
 * Adds up the percentages for the two bonus rooms and rolls for both independently, settling a
 * double hit by a coin toss.
 */
#include "scenes/map/BonusRoomRoll.h"

#include <cmath>

#include "engine/core/Random.h"

namespace dunmarrow {

int bonusRoomChance(int basePercent, float gachaBonus) {
    // Rounded, because 5 x 0.02 falls just short of 0.1 in single precision.
    return basePercent + static_cast<int>(std::lround(gachaBonus * 100));
}

BonusRoom rollBonusRoom(int bunnyPercent, int kingPercent) {
    const bool bunnyHit = engine::randomBelow(100) < bunnyPercent;
    const bool kingHit = engine::randomBelow(100) < kingPercent;
    // A certain Bunny must not be lost to the coin below when King hits too.
    if (bunnyPercent >= 100) return BonusRoom::Bunny;
    if (bunnyHit && kingHit) return engine::randomBelow(2) == 0 ? BonusRoom::King : BonusRoom::Bunny;
    if (bunnyHit) return BonusRoom::Bunny;
    return kingHit ? BonusRoom::King : BonusRoom::None;
}

}  // namespace dunmarrow
