/// A figure that follows the hero in line.
#pragma once

#include "game/stage/figures/Character.h"

namespace dunmarrow {

class Fellow : public Character {
public:
    static Fellow* create(int cell, GameConstant::CharacterType type) { return make<Fellow>(cell, type); }
    Fellow(int cell, GameConstant::CharacterType type) : Character(cell, type) {}

    bool canMove() const { return canMove_; }
    /// The member in front has come by, so this one may follow.
    void lastFellowPassed() { canMove_ = true; }
    void resetImg() override;
    void changeImg(const std::string& frame);

    void playBornAnimate(float seconds);
    void playDieAnimate();

private:
    bool canMove_ = true;
};

}  // namespace dunmarrow
