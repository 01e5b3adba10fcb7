/*
 * Extends a button's press states. Pressing remembers the scale and starts a timer; going back to
 * normal or being disabled both lead to endPress, which undoes the two. The timer first counts
 * down to the long press, then repeats on every frame.
 */
#include "framework/widgets/SmartButton.h"

#include "framework/widgets/SmartSprite.h"

namespace dunmarrow {
namespace {

// Both stages of the timer use this one name, so a single unschedule stops whichever is running.
constexpr auto pressTimer = "longPress";

}  // namespace

void SmartButton::setSmartScale(bool on) {
    smartScale_ = on;
    // Two effects on one press would mix. Turning smart scale off again does not bring the base
    // button's action back.
    if (on) setPressedActionEnabled(false);
}

void SmartButton::setIgnoreTransparent(bool on) {
    ignoresTransparent_ = on;
    // A copy: after a change of picture, this must be called again to match the new shape.
    if (on) triangles_ = getNormalSprite()->getTriangles();
}

bool SmartButton::hitTest(Vec2 world) const {
    if (!Button::hitTest(world)) return false;
    return !ignoresTransparent_ || isPointInTriangles(getNormalSprite()->convertToNodeSpace(world), triangles_);
}

void SmartButton::onPressStateChangedToNormal() {
    Button::onPressStateChangedToNormal();
    endPress();
}

void SmartButton::onPressStateChangedToPressed() {
    Button::onPressStateChangedToPressed();
    if (smartScale_) {
        normalScale_ = getScale();
        setScale(*normalScale_ + getZoomScale());
    }
    secondsLeft_ = triggerSeconds_;
    schedule(pressTimer, 0, [this](float seconds) { longPressTimer(seconds); });
}

void SmartButton::onPressStateChangedToDisabled() {
    Button::onPressStateChangedToDisabled();
    endPress();
}

void SmartButton::endPress() {
    if (normalScale_) setScale(*normalScale_);
    // Emptied, so that another call without a press does not overwrite a scale set in the
    // meantime.
    normalScale_.reset();
    unschedule(pressTimer);
}

void SmartButton::longPressTimer(float seconds) {
    // Tested before subtracting, so the event comes on the call after the time has run out: with 1
    // second and steps of 0.4, on the fourth.
    if (secondsLeft_ > 0) {
        secondsLeft_ -= seconds;
        return;
    }
    // In this order, so that a callback which disables the button ends the repeats as well.
    schedule(pressTimer, 0, [this](float) { longPress(); });
    notify(onLongPressOnce_, this);
}

void SmartButton::longPress() {
    notify(onLongPress_, this);
}

}  // namespace dunmarrow
