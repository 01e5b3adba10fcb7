/*
 * Turns drags along a track into a whole value and shows it with a bar, a thumb and a label.
 * During a drag the thumb leads: it is moved first, the value is read from its place, and bar and
 * label follow the value. A drag tells onStart, then onChange for its moves, and onChange and
 * onEnd at its release.
 */
#include "framework/widgets/SimpleSlider.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "framework/ui/Ui.h"

namespace dunmarrow {
namespace {

constexpr float full = 100;

}  // namespace

SimpleSlider::SimpleSlider(Options options) : options_(std::move(options)) {
    const Size size{director().getVisibleSize().width, director().getVisibleSize().height * 0.1f};
    setContentSize(size);
    setAnchorPoint(Anchor::Middle);
    setCascadeOpacityEnabled(true);

    // On a screen of 800 by 600 the slider is 800 by 60 and its track starts at (60, 30).
    const Vec2 start = size.at({0.075f, 0.5f});
    background_ = placeSprite(options_.backgroundFrame, this, Anchor::MiddleLeft, start);
    // It shares the track's start and left anchor, so scaling it in x makes it grow to the right
    // from there.
    bar_ = placeSprite(options_.barFrame, this, Anchor::MiddleLeft, start, 1);
    // getPositionFor measures background_, which therefore has to be placed already.
    thumb_ = placeSprite(options_.thumbFrame, this, Anchor::Middle, getPositionFor(options_.value), 10);

    const float end = start.x + background_->getWidth();
    label_ = make<Label>("", options_.fontFile, thumb_->getHeight() * 0.8f);
    // The label gets 85 percent of the room right of the track. With a width of 800 and a track
    // ending at 660, that is 119, centred at 730.
    fitInto(label_, {(size.width - end) * 0.85f, thumb_->getHeight()});
    place(label_, this, Anchor::Middle, {(end + size.width) / 2, start.y});

    // A cancelled touch ends the drag like a release, so onEnd is told then too. Touches are not
    // swallowed and can reach other listeners as well.
    addTouchListener({.onBegan = std::bind_front(&SimpleSlider::touchBegan, this),
                      .onMoved = std::bind_front(&SimpleSlider::touchMoved, this),
                      .onEnded = std::bind_front(&SimpleSlider::touchEnded, this),
                      .onCancelled = std::bind_front(&SimpleSlider::touchEnded, this),
                      .swallows = false});
    updateBarWith(options_.value);
}

Vec2 SimpleSlider::getPositionFor(int value) const {
    // With a track 400 wide, 25 lies 100 to the right of its start. The value is not clamped here.
    return background_->getPosition() + Vec2{value / full * background_->getWidth(), 0};
}

void SimpleSlider::updateBarWith(int value) {
    // The bar's end meets the thumb if its frame is as wide as the background's.
    bar_->setScaleX(value / full);
    label_->setString(describe(value));
}

void SimpleSlider::updateSliderWith(Vec2 point) {
    // The thumb has to move first, because the new value is calculated from its position.
    setSliderPositionWith(point);
    options_.value = calculateNewSliderValue();
    updateBarWith(options_.value);
}

void SimpleSlider::setSliderPositionWith(Vec2 point) {
    const Vec2 start = background_->getPosition();
    thumb_->setPosition({std::clamp(point.x, start.x, start.x + background_->getWidth()), start.y});
}

int SimpleSlider::calculateNewSliderValue() const {
    // Keeps a track without width from causing a division by zero.
    if (background_->getWidth() == 0) return 0;
    const float share = (thumb_->getPositionX() - background_->getPositionX()) / background_->getWidth();
    // The cast drops the fraction: 150 of 400 is 37.5 and gives 37.
    return static_cast<int>(std::clamp(share * full, 0.0f, full));
}

bool SimpleSlider::touchBegan(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    const bool onSlider = background_->getBoundingBox().contains(point) || thumb_->getBoundingBox().contains(point);
    // The slider's own box has to contain the touch too, so a part of the thumb that sticks out of
    // it starts no drag.
    if (!enabled_ || !onSlider || !getWorldBox().contains(touch.location)) return false;
    dragging_ = true;
    notify(options_.onStart);
    // A mere tap thus moves the thumb and reports a change. dragging_ must be set by now, or
    // touchMoved would return at once.
    touchMoved(touch);
    return true;
}

void SimpleSlider::touchMoved(const Touch& touch) {
    if (!enabled_ || !dragging_) return;
    updateSliderWith(convertToNodeSpace(touch.location));
    notify(options_.onChange, options_.value);
}

void SimpleSlider::touchEnded(const Touch& touch) {
    if (!enabled_ || !dragging_) return;
    // Otherwise the value of the last move stands. onChange is told either way, even if nothing
    // has changed since.
    if (changesOnEnd_) updateSliderWith(convertToNodeSpace(touch.location));
    notify(options_.onChange, options_.value);
    sliderShouldFinish();
    dragging_ = false;
}

std::string SimpleSlider::describe(int value) const {
    // An empty text falls through to the number, so 50 reads "50%" or "0.50".
    if (value == 0 && !options_.textAt0.empty()) return options_.textAt0;
    if (value == 50 && !options_.textAt50.empty()) return options_.textAt50;
    if (value == 100 && !options_.textAt100.empty()) return options_.textAt100;
    return options_.formatType == SS_LABEL_FRACTION ? format("%.2f", value / full) : format("%i%%", value);
}

}  // namespace dunmarrow
