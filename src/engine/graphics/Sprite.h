/// A node that shows one picture.
#pragma once

#include <string>

#include "engine/graphics/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    explicit Sprite(const SpriteFrame& frame = {});

    /// Never null: a missing picture gives a sprite that shows nothing.
    static Sprite* fromFrame(const std::string& name);
    static Sprite* fromFile(const std::string& file);

    /// Takes the picture's size and keeps the anchor.
    void setSpriteFrame(const SpriteFrame& frame);
    void setSpriteFrame(const std::string& name);
    const SpriteFrame& getSpriteFrame() const { return frame_; }
    /// The corners of the part of the picture that is not clear, as triangles in the node's space.
    std::vector<Vec2> getTriangles() const;

    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

protected:
    void expectPictures() override;
    void draw(DrawList& list, const DrawState& state) override;
    /// Draws what lies within `window`, given in fractions of the content size.
    void drawWindow(DrawList& list, const DrawState& state, const Rect& window) const;

private:
    Transform pictureToNode() const;

    SpriteFrame frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// A bar: a sprite of which only a percentage shows. By default it fills from left to right.
class ProgressTimer : public Sprite {
public:
    using Sprite::Sprite;
    static ProgressTimer* fromFrame(const std::string& name);

    float getPercentage() const { return percent_; }
    void setPercentage(float percent);
    /// The point that the bar grows from, in fractions of its size.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    /// How much each axis follows the percentage: 1 wholly, 0 not at all.
    void setBarChangeRate(Vec2 rate) { changeRate_ = rate; }

private:
    void draw(DrawList& list, const DrawState& state) override;

    float percent_ = 0;
    Vec2 midpoint_;
    Vec2 changeRate_{1, 0};
};

}  // namespace engine
