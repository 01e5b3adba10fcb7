/// The one finger on the screen, in design units. It moves in short steps, so that a quick drag skips no cell.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class TouchDispatcher;
}

namespace dunmarrow::desktop {

class Finger {
public:
    explicit Finger(engine::TouchDispatcher& touches) : touches_(touches) {}

    bool isDown() const { return down_; }
    engine::Vec2 position() const { return position_; }

    void press(engine::Vec2 point);
    /// These three do nothing while the finger is up.
    void moveTo(engine::Vec2 point);
    void release();
    void cancel();

private:
    engine::TouchDispatcher& touches_;
    engine::Vec2 position_;
    bool down_ = false;
};

}  // namespace dunmarrow::desktop
