/*
 * Makes the hero tumble in a trap and face front again after 0.6 seconds.
 */
#include "game/stage/figures/Hero.h"

namespace dunmarrow {

void Hero::playTrapMoveEndAnime() {
    run(sequence(call([this] { setDamaged(); }), jumpBy(0.6f, {}, 30, 1), call([this] { setFrontImg(); })));
}

}  // namespace dunmarrow
