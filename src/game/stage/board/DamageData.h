/// One hit on a monster, as the board reports it to its scene.
#pragma once

#include "framework/Prelude.h"
#include "framework/numbers/TrillionNumber.h"

namespace dunmarrow {

class Monster;

struct DamageData {
    Monster* monster = nullptr;
    TrillionNumber damage;
    Vec2 position;  ///< In world coordinates.
    bool isCritical = false;
};

}  // namespace dunmarrow
