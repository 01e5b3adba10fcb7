/*
 * Turns raw touches into pressed looks, touch events and clicks, and clips the drawing of layouts.
 * A touch is accepted only if the widget and its clipping ancestors are hit; from then on `held_`
 * says whether it may still end in a click. The nearest touchable scroll view is fed the same
 * touch, and once it scrolls the press is cancelled. State changes go through one setter, so the
 * look hooks run only on a real change.
 */
#include "engine/ui/Widget.h"

#include "engine/graphics/DrawList.h"
#include "engine/ui/ScrollView.h"

namespace engine {

Widget::Widget() {
    setAnchorPoint(Anchor::Middle);
    addTouchListener({
        .onBegan =
            [this](const Touch& touch) {
                if (!wouldTake(touch.location)) return false;
                touchBegan(touch);
                return true;
            },
        .onMoved = [this](const Touch& touch) { touchMoved(touch); },
        .onEnded = [this](const Touch& touch) { touchEnded(touch, false); },
        .onCancelled = [this](const Touch& touch) { touchEnded(touch, true); },
    });
}

void Widget::setEnabled(bool enabled) {
    // The new value is stored before the press is dropped, because `dropPress` reads `enabled_` to
    // choose between the normal and the disabled look.
    if (std::exchange(enabled_, enabled) != enabled) dropPress();
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) dropPress();
}

bool Widget::hitTest(Vec2 world) const {
    return Rect{{}, getContentSize()}.contains(convertToNodeSpace(world));
}

bool Widget::wouldTake(Vec2 world) const {
    if (!enabled_ || !touchEnabled_ || !isShown() || !hitTest(world)) return false;
    // A child scrolled out of a clipping layout still has its full size, so the point must also
    // lie inside each clipping ancestor.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* layout = dynamic_cast<const Layout*>(node);
        if (layout && layout->isClippingEnabled() && !layout->hitTest(world)) return false;
    }
    return true;
}

void Widget::onExit() {
    dropPress();
    Node::onExit();
}

void Widget::touchBegan(const Touch&) {
    held_ = true;
    scroller_ = findScroller();
    if (scroller_) scroller_->beginDrag();
    setState(State::Pressed);
    notify(onTouch_, TouchEvent::Began);
}

void Widget::touchMoved(const Touch& touch) {
    // The scroll view gets the movement even after the press was dropped, or scrolling would stop
    // as soon as it began.
    const bool scrolling = scroller_ && scroller_->drag(touch);
    if (!held_) return;
    if (scrolling) return dropPress();
    // Sliding off only changes the look. `held_` stays set, so sliding back presses the widget
    // again.
    setState(hitTest(touch.location) ? State::Pressed : State::Normal);
    notify(onTouch_, TouchEvent::Moved);
}

void Widget::touchEnded(const Touch& touch, bool cancelled) {
    if (ScrollView* scroller = std::exchange(scroller_, nullptr)) scroller->endDrag();
    if (!held_) return;
    if (cancelled || !isShown() || !hitTest(touch.location)) return dropPress();
    // Cleared before the handlers run: one that disables or removes the widget then causes no
    // Cancelled after Ended.
    held_ = false;
    setState(State::Normal);
    notify(onTouch_, TouchEvent::Ended);
    notify(onClick_);
}

ScrollView* Widget::findScroller() {
    for (Node* node = getParent(); node; node = node->getParent()) {
        // A scroll view with touch switched off is passed over, so a drag can reach one further
        // out.
        if (auto* view = dynamic_cast<ScrollView*>(node); view && view->isTouchEnabled()) return view;
    }
    return nullptr;
}

void Widget::dropPress() {
    const bool wasHeld = std::exchange(held_, false);
    setState(enabled_ ? State::Normal : State::Disabled);
    if (wasHeld) notify(onTouch_, TouchEvent::Cancelled);
}

void Widget::setState(State state) {
    if (std::exchange(state_, state) == state) return;
    switch (state) {
        case State::Normal: onPressStateChangedToNormal(); break;
        case State::Pressed: onPressStateChangedToPressed(); break;
        case State::Disabled: onPressStateChangedToDisabled(); break;
    }
}

void Layout::drawTree(DrawList& list, const DrawState& state) {
    const ClipState outer = list.clip();
    if (clips_) {
        const Rect window = state.toScreen.boundsOf({{}, getContentSize()});
        ClipState inner = outer;
        // Nested clips only shrink: a window from 50 to 150 inside a scissor from 0 to 100 leaves
        // 50 to 100. Without an outer scissor the screen is the limit.
        inner.scissor = window.intersection(outer.scissor.value_or(Rect{{}, list.screen()}));
        list.setClip(inner);
    }
    Widget::drawTree(list, state);
    list.setClip(outer);
}

}  // namespace engine
