/// The figure that leads the party.
#pragma once

#include "game/stage/figures/Character.h"

namespace dunmarrow {

class Hero : public Character {
public:
    static Hero* create(int cell) { return make<Hero>(cell); }
    explicit Hero(int cell) : Character(cell, GameConstant::CHARACTER_TYPE_HERO) {}

    void setFrontImg() { showPose("front"); }
    void playTrapMoveEndAnime();
};

}  // namespace dunmarrow
