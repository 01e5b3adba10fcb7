/*
 * Turns a press, drag and release into dispatcher calls that stay paired: `down_` lets a press end
 * once, by release or by cancel.
 */
#include "host/desktop/window/Finger.h"

#include <cmath>
#include <utility>

#include "engine/scene/TouchDispatcher.h"

namespace dunmarrow::desktop {

void Finger::press(engine::Vec2 point) {
    cancel();
    down_ = true;
    position_ = point;
    touches_.press(point);
}

void Finger::moveTo(engine::Vec2 point) {
    constexpr float longestStep = 10;
    if (!down_) return;
    const engine::Vec2 way = point - std::exchange(position_, point);
    // A drag of 25 units gives 3 steps, the last exactly on `point`; one of no length gives none.
    const int steps = static_cast<int>(std::ceil(way.length() / longestStep));
    for (int left = steps - 1; left >= 0; --left) {
        touches_.move(point - way * left / steps);
    }
}

void Finger::release() {
    if (std::exchange(down_, false)) touches_.release(position_);
}

void Finger::cancel() {
    if (std::exchange(down_, false)) touches_.cancel();
}

}  // namespace dunmarrow::desktop
