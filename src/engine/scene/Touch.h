/// The finger on the screen, and how a node listens to it.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

/// All in world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

struct TouchListener {
    /// True claims the touch: its moves and its end come here, whatever happens in between.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// Whether a claimed touch is kept from the nodes behind.
    bool swallows = true;
};

}  // namespace engine
