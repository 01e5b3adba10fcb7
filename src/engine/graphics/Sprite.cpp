/*
 * Shows the kept part of a trimmed picture, stretched so that the untrimmed picture fills the
 * node's content size. Drawing, triangles and partial windows share one mapping from picture to
 * node, so resizing and flipping affect them alike. The progress bar only works out which window
 * of the picture to show and leaves the rest to the sprite.
 */
#include "engine/graphics/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

Sprite::Sprite(const SpriteFrame& frame) {
    setAnchorPoint(Anchor::Middle);
    setSpriteFrame(frame);
}

Sprite* Sprite::fromFrame(const std::string& name) {
    return make<Sprite>(pictures().picture(name, PictureSource::Frame));
}
Sprite* Sprite::fromFile(const std::string& file) {
    return make<Sprite>(pictures().picture(file, PictureSource::File));
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    frame_ = frame;
    Node::setContentSize(frame.size);
    if (isRunning() && isShown()) expectPictures();
}

void Sprite::expectPictures() {
    if (frame_ && !frame_.texture->blank) pictures().expect(*frame_.texture);
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(pictures().picture(name, PictureSource::Frame));
}

// Flipping negates an axis and moves its origin to the far side: a picture 100 wide in a node 200
// wide maps x to 200 - 2x. Callers must rule out an empty frame first, since its size of 0 would
// be a divisor.
Transform Sprite::pictureToNode() const {
    const auto [width, height] = getContentSize();
    return {{(flippedX_ ? -width : width) / frame_.size.width, 0},
            {0, (flippedY_ ? -height : height) / frame_.size.height},
            {flippedX_ ? width : 0, flippedY_ ? height : 0}};
}

std::vector<Vec2> Sprite::getTriangles() const {
    if (!frame_) return {};
    const Rect box = pictureToNode().boundsOf(frame_.trimmed);
    const Vec2 topRight{box.right(), box.top()};
    return {box.origin, {box.right(), box.bottom()}, topRight, box.origin, topRight, {box.left(), box.top()}};
}

void Sprite::draw(DrawList& list, const DrawState& state) {
    if (!frame_ || frame_.texture->blank) return;
    list.addPicture(state.underCeiling(state.toScreen * pictureToNode(), frame_.trimmed), frame_.trimmed,
                    frame_.texture->id, frame_.area, shownColor(state));
}

// The window counts in fractions of the untrimmed size, so clear margins take their share. With a
// picture 100 wide whose kept pixels span 10 to 90, the left half shows 10 to 50, which is the
// left half of the texture area.
void Sprite::drawWindow(DrawList& list, const DrawState& state, const Rect& window) const {
    if (!frame_) return;
    const Rect& whole = frame_.trimmed;
    const Transform fractionsToPicture{{frame_.size.width, 0}, {0, frame_.size.height}};
    const Rect part = whole.intersection(fractionsToPicture.boundsOf(window));
    // Past this check the kept part has an area too, so `u` and `v` do not divide by zero.
    if (part.size.width <= 0 || part.size.height <= 0) return;

    const TextureArea& area = frame_.area;
    const auto u = [&](float x) { return std::lerp(area.left, area.right, (x - whole.left()) / whole.size.width); };
    // Heights grow upwards in the picture but v grows downwards, hence the lerp from bottom to
    // top.
    const auto v = [&](float y) { return std::lerp(area.bottom, area.top, (y - whole.bottom()) / whole.size.height); };
    list.addPicture(state.underCeiling(state.toScreen * pictureToNode(), part), part, frame_.texture->id,
                    {u(part.left()), v(part.top()), u(part.right()), v(part.bottom())}, shownColor(state));
}

ProgressTimer* ProgressTimer::fromFrame(const std::string& name) {
    return make<ProgressTimer>(pictures().picture(name, PictureSource::Frame));
}

void ProgressTimer::setPercentage(float percent) {
    // Written so that NaN also ends up as 0.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void ProgressTimer::draw(DrawList& list, const DrawState& state) {
    // At 25 percent with rate (1,0), 0.75 of the width is hidden. Midpoint 0 then shows 0 to 0.25,
    // midpoint 0.5 shows 0.375 to 0.625, and midpoint 1 shows 0.75 to 1.
    const Vec2 hidden = changeRate_ * (1 - percent_ / 100);
    drawWindow(list, state, {{midpoint_.x * hidden.x, midpoint_.y * hidden.y}, {1 - hidden.x, 1 - hidden.y}});
}

}  // namespace engine
