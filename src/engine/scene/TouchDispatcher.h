/// Offers the one touch to the nodes from front to back and keeps it with those that claim it.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Touch.h"

namespace engine {

class Node;
class Widget;

class TouchDispatcher {
public:
    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void cancel();
    bool isDown() const { return down_; }

    /// Scrolls the list under `point`; a positive distance goes towards its top.
    void wheel(Vec2 point, float distance);
    /// The widget that would swallow a touch at `point` now, if any.
    Widget* widgetAt(Vec2 point) const;
    /// Whether `widget` would get a touch at `point` now, before anything swallows it.
    bool reaches(const Widget& widget, Vec2 point) const;

private:
    struct Claim {
        Weak<Node> node;
        TouchListener listener;
    };

    void deliver(const std::vector<Claim>& claims, std::function<void(const Touch&)> TouchListener::*event);

    std::vector<Claim> claims_;
    Touch touch_;
    bool down_ = false;
};

}  // namespace engine
