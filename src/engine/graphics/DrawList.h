/// One frame's picture as batches of textured quads, ready for a renderer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

using TextureId = int;
/// Stands for a texture that is white all over.
inline constexpr TextureId plainTexture = 0;

/// Part of a texture, from 0 to 1, with v = 0 at the picture's top.
struct TextureArea {
    float left = 0, top = 0, right = 1, bottom = 1;
};

struct Vertex {
    /// In design units on the screen.
    Vec2 position;
    float u = 0, v = 0;
    /// Premultiplied, as the textures are.
    Color color;

    bool operator==(const Vertex&) const = default;
};

struct ClipState {
    std::optional<Rect> scissor;
    /// A pixel is drawn where (stencil & testBits) == testValue.
    std::uint8_t testBits = 0;
    std::uint8_t testValue = 0;
    /// When not 0 no colour is drawn; these stencil bits are set where alpha is above the threshold.
    std::uint8_t writeBits = 0;
    float alphaThreshold = 0;

    bool operator==(const ClipState&) const = default;
};

struct Batch {
    /// Stencil bits to clear all over the screen first. Such a batch has no vertices.
    std::uint8_t clearBits = 0;
    TextureId texture = plainTexture;
    ClipState clip;
    /// Four for each quad, going round it: its triangles are 0-1-2 and 0-2-3, of either winding.
    std::vector<Vertex> vertices;
    /// Where its quads lie, together and one by one.
    Rect bounds;
    std::vector<Rect> quadBounds;
    /// How many times over its last quad has been laid on itself.
    int repeats = 0;
};

class DrawList {
public:
    /// A crowd gathered on one cell lays the same picture on itself hundreds of times. After eight layers whatever of
    /// it is at least half opaque lies within one step of its full colour, and a software rasteriser would spend a
    /// frame's time on the rest; so the layers past these are left out.
    static constexpr int mostLayers = 8;

    /// Starts a new frame and keeps the last one's memory.
    void reset(Size screen, float pixelsPerUnit);

    std::span<const Batch> batches() const { return {batches_.data(), used_}; }
    Size screen() const { return screen_.size; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    void addPicture(const Transform& toScreen, const Rect& rect, TextureId texture, TextureArea area, Color color);
    /// A convex shape; a triangle repeats a corner.
    void addShape(const std::array<Vec2, 4>& corners, Color color);

    const ClipState& clip() const { return clip_; }
    void setClip(const ClipState& clip) { clip_ = clip; }
    void clearStencil(std::uint8_t bits);

private:
    void addQuad(const std::array<Vertex, 4>& quad, TextureId texture, const Rect& bounds);
    Batch& batchFor(TextureId texture, const Rect& bounds);
    Batch& openBatch();

    std::vector<Batch> batches_;
    std::size_t used_ = 0;
    ClipState clip_;
    Rect screen_;
    float pixelsPerUnit_ = 1;
};

}  // namespace engine
