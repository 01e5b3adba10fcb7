/*
 * Turns the finger's place along the track into a whole percentage and moves the fill and the knob
 * to match. A touch sends `KnobDown` and then takes the same path as a move, so pressing the track
 * brings the knob there at once. Letting go only reports how the touch ended: a cancelled one
 * keeps the percentage it reached.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider(const std::string& track, const std::string& fill, const std::string& knob)
    : fill_(ProgressTimer::fromFrame(fill)), knob_(Sprite::fromFrame(knob)) {
    Sprite* groove = Sprite::fromFrame(track);
    Node::setContentSize(groove->getContentSize());
    for (Sprite* part : {groove, static_cast<Sprite*>(fill_), knob_}) {
        part->setPosition(groove->getContentSize().middle());
        addPart(part);
    }
    setTouchEnabled(true);
    setPercent(0);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    fill_->setPercentage(static_cast<float>(percent_));
    knob_->setPositionX(getWidth() * static_cast<float>(percent_) / 100);
}

bool Slider::hitTest(Vec2 world) const {
    // The knob can also be grabbed where it sticks out of the track.
    return Widget::hitTest(world) || knob_->getWorldBox().contains(world);
}

void Slider::touchBegan(const Touch& touch) {
    notify(onSlide_, SliderEvent::KnobDown);
    touchMoved(touch);
}

void Slider::touchMoved(const Touch& touch) {
    if (!isEnabled() || !isTouchEnabled()) return;
    const int before = percent_;
    const float percent = convertToNodeSpace(touch.location).x / getWidth() * 100;
    // On a track 200 wide, x = 51 gives 25.5, which rounds to 26. A track without width gives no
    // finite number, and `lround` has no defined result for that.
    if (std::isfinite(percent)) setPercent(static_cast<int>(std::lround(percent)));
    if (percent_ != before) notify(onSlide_, SliderEvent::PercentChanged);
}

void Slider::touchEnded(const Touch&, bool cancelled) {
    notify(onSlide_, cancelled ? SliderEvent::Cancelled : SliderEvent::KnobUp);
}

}  // namespace engine
