/*
 * Adds what a follower needs beyond a plain figure: leave to move, other pictures, and its
 * entrance and death.
 */
#include "game/stage/figures/Fellow.h"

namespace dunmarrow {

void Fellow::resetImg() {
    Character::resetImg();
    canMove_ = true;
}

void Fellow::changeImg(const std::string& frame) {
    getMainImg()->setSpriteFrame(frame);
}

// The jump has no offset, so it lands where it began.
void Fellow::playBornAnimate(float seconds) {
    run(sequence(poseAction("attack"), jumpBy(seconds, {}, 60, 1), poseAction("front")));
}

void Fellow::playDieAnimate() {
    constexpr Vec2 knockBack{20, 40};
    run(sequence(spawn(jumpBy(0.4f, knockBack, 60, 1), fadeOut(0.4f)), scaleTo(0, 0), moveBy(0, knockBack)));
}

}  // namespace dunmarrow
