/*
 * Creates sprites from files, textures and frames, and tests touches against the triangles of
 * their shape. The factories pass a missing texture or frame on as null, so callers have to check
 * the result. The triangle tests are free functions, which SmartButton uses as well.
 */
#include "framework/widgets/SmartSprite.h"

#include <algorithm>

namespace dunmarrow {
namespace {

/// Positive when the point lies to the left of the line.
float sideOf(Vec2 point, Vec2 from, Vec2 to) {
    // A cross product: for the line from (0, 0) to (4, 0), the point (1, 2) gives 4 * 2 - 0 * 1 =
    // 8, so it lies on the left.
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

}  // namespace

bool isPointInTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    // Corners on one line enclose nothing, yet points on that line would pass the test below with
    // three zeros.
    if (sideOf(a, b, c) == 0) return false;
    const auto [least, most] = std::minmax({sideOf(point, a, b), sideOf(point, b, c), sideOf(point, c, a)});
    // Inside, all three sides agree in sign, whichever way round the corners run. Zero is allowed
    // for both, so the edges belong to the triangle.
    return least >= 0 || most <= 0;
}

bool isPointInTriangles(Vec2 point, const std::vector<Vec2>& corners) {
    // Three corners in a row form one triangle. One or two left over are ignored, and an empty
    // list contains no point.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        if (isPointInTriangle(point, corners[i], corners[i + 1], corners[i + 2])) return true;
    }
    return false;
}

SmartSprite* SmartSprite::create(const std::string& file) {
    return createWithTexture(pictures().texture(file));
}

SmartSprite* SmartSprite::create(const std::string& file, const Rect& part) {
    return createWithTexture(pictures().texture(file), part);
}

SmartSprite* SmartSprite::create(const SpriteFrame& frame, std::vector<Vec2> triangles) {
    SmartSprite* sprite = createWithSpriteFrame(frame);
    // The frame may have been empty and the sprite null, which is then returned as it is.
    if (sprite) sprite->triangles_ = std::move(triangles);
    return sprite;
}

SmartSprite* SmartSprite::createWithSpriteFrame(const SpriteFrame& frame) {
    return frame ? make<SmartSprite>(frame) : nullptr;
}

SmartSprite* SmartSprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(pictures().frame(name));
}

SmartSprite* SmartSprite::createWithTexture(Texture* texture) {
    return texture ? make<SmartSprite>(SpriteFrame::whole(texture)) : nullptr;
}

SmartSprite* SmartSprite::createWithTexture(Texture* texture, const Rect& part) {
    return texture ? make<SmartSprite>(SpriteFrame::part(texture, part)) : nullptr;
}

bool SmartSprite::hitTest(Vec2 world) const {
    // The bounding box is in the parent's space, so a sprite without a parent cannot be hit.
    if (!getParent() || !getBoundingBox().contains(getParent()->convertToNodeSpace(world))) return false;
    // Triangles given at creation go before the sprite's own. They have to be in the sprite's
    // space, into which the point is converted.
    return !ignoresTransparent_ ||
           isPointInTriangles(convertToNodeSpace(world), triangles_.empty() ? getTriangles() : triangles_);
}

}  // namespace dunmarrow
