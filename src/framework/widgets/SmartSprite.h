/// A sprite that can tell whether a point hits it, on request leaving out the clear parts of its picture.
#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace dunmarrow {

/// For either winding, edges included.
bool isPointInTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c);
/// Three corners to a triangle.
bool isPointInTriangles(Vec2 point, const std::vector<Vec2>& corners);

class SmartSprite : public Sprite {
public:
    using Sprite::Sprite;

    static SmartSprite* create() { return make<SmartSprite>(); }
    // These give null when there is no such picture. A part counts in pixels from the top left.
    static SmartSprite* create(const std::string& file);
    static SmartSprite* create(const std::string& file, const Rect& part);
    /// With a shape of its own for the hit test.
    static SmartSprite* create(const SpriteFrame& frame, std::vector<Vec2> triangles);
    static SmartSprite* createWithSpriteFrame(const SpriteFrame& frame);
    static SmartSprite* createWithSpriteFrameName(const std::string& name);
    static SmartSprite* createWithTexture(Texture* texture);
    static SmartSprite* createWithTexture(Texture* texture, const Rect& part);

    void setIgnoreTransparent(bool on) { ignoresTransparent_ = on; }
    bool hitTest(Vec2 world) const;
    bool transparentHitTest(Vec2 world) const { return hitTest(world); }

private:
    bool ignoresTransparent_ = false;
    std::vector<Vec2> triangles_;
};

}  // namespace dunmarrow
