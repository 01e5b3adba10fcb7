/// What decides how strong a monster is.
#pragma once

namespace dunmarrow {

struct MonsterStats {
    int stage;
    int floor = 1;
    bool greatBoss = false;  ///< A boss that is no snake head.

    /// The weakening is the share of its hit points that the player's equipment takes off.
    int hitPoints(float weakening = 0) const;
    /// In hearts.
    int attack() const;
    /// The turns from one attack to the next.
    int countDown() const;
};

}  // namespace dunmarrow
