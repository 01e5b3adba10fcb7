/// The dice of the board's rules.
#pragma once

#include "engine/core/Random.h"

namespace dunmarrow {

/// Rolls from 0 to 100 against a percentage. Both ends come up, so even 0 % wins one roll in 101.
inline bool rollChance(float percent) {
    return static_cast<float>(engine::rollBetween(0, 100)) <= percent;
}

}  // namespace dunmarrow
