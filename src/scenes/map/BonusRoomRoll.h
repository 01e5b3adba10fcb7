/// Decides whether the way into a stage leads through a bonus room.
#pragma once

namespace dunmarrow {

enum class BonusRoom { None, Bunny, King };

/// In percent: the base chance plus a gacha item's bonus, which is given as a fraction of one.
int bonusRoomChance(int basePercent, float gachaBonus);
BonusRoom rollBonusRoom(int bunnyPercent, int kingPercent);

}  // namespace dunmarrow
