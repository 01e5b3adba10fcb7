/// A node that can be pressed and clicked.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class ScrollView;

enum class TouchEvent { Began, Moved, Ended, Cancelled };

class Widget : public Node {
public:
    Widget();

    bool isEnabled() const { return enabled_; }
    /// A disabled widget looks so, takes no touch and gives up a press.
    void setEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Switches touch without changing the look. Off at first, except for buttons, sliders and scrolling views.
    void setTouchEnabled(bool enabled);
    bool isSwallowTouches() const { return swallows_; }
    void setSwallowTouches(bool swallows) { swallows_ = swallows; }
    bool isPressed() const { return state_ == State::Pressed; }

    /// Each replaces the handler before it.
    void onClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    void onTouch(std::function<void(TouchEvent)> handler) { onTouch_ = std::move(handler); }

    virtual bool hitTest(Vec2 world) const;
    /// Enabled, shown, hit, and not cut off by a scrolling view.
    bool wouldTake(Vec2 world) const;

    void onExit() override;

protected:
    enum class State { Normal, Pressed, Disabled };

    State getState() const { return state_; }
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}

    virtual void touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch, bool cancelled);
    /// The view that a drag on this widget scrolls.
    virtual ScrollView* findScroller();

private:
    void setState(State state);
    void dropPress();

    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool swallows_ = true;
    /// The present touch can still become a click.
    bool held_ = false;
    State state_ = State::Normal;
    Weak<ScrollView> scroller_;
    std::function<void()> onClick_;
    std::function<void(TouchEvent)> onTouch_;
};

/// A widget that only holds others. It is anchored at its bottom left.
class Layout : public Widget {
public:
    Layout() { setAnchorPoint(Anchor::BottomLeft); }

    bool isClippingEnabled() const { return clips_; }
    /// Cuts off the children, and their touches, at this node's edges.
    void setClippingEnabled(bool clips) { clips_ = clips; }

private:
    void drawTree(DrawList& list, const DrawState& state) override;

    bool clips_ = false;
};

}  // namespace engine
