/*
 * Collects quads into batches that share a texture and a clip, in an order that keeps the picture
 * the same as drawing them one by one. Pictures and shapes become four premultiplied vertices with
 * screen bounds; addQuad then asks batchFor for a batch and appends to it. The bounds decide how
 * far back a quad may move. Clip and stencil changes split the batches, so callers set the clip
 * before adding what it applies to.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The multiplier's own alpha is 255, so only the colour channels shrink: {200, 100, 0, 128}
// becomes {100, 50, 0, 128}.
Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a, 255};
}

Rect boundsOf(const std::array<Vec2, 4>& corners) {
    // Starts at a corner and not at an empty Rect, which would pull the screen's origin into the
    // bounds.
    Rect bounds{corners[0], {}};
    for (const Vec2 corner : corners)
        bounds = bounds.united({corner, {}});
    return bounds;
}

/// One side of an upright quad: from screen position `from` to `to` it shows the texture from `first` to `last`.
struct Span {
    double from, to;
    float first, last;

    /// Cuts it to the screen, since no rasteriser is exact over millions of units.
    Span within(float limit) const {
        // A side from -100 to 300 with texture 0 to 1 and a limit of 200 becomes 0 to 200 with
        // texture 0.25 to 0.75. Mirrored sides, where `from` is the larger, work alike.
        if (std::min(from, to) >= 0 && std::max(from, to) <= limit) return *this;
        const auto textureAt = [this](double at) { return std::lerp(first, last, float((at - from) / (to - from))); };
        const double start = std::clamp<double>(from, 0, limit), end = std::clamp<double>(to, 0, limit);
        return {start, end, textureAt(start), textureAt(end)};
    }
};

bool repeatsLastQuad(const Batch& batch, const std::array<Vertex, 4>& quad) {
    return batch.vertices.size() >= quad.size() &&
           std::equal(quad.begin(), quad.end(), batch.vertices.end() - std::ssize(quad));
}

bool covers(const Batch& batch, const Rect& bounds) {
    // The bounds of the whole batch rule out most cases cheaply before its quads are searched,
    // newest first.
    return batch.bounds.overlaps(bounds) && std::any_of(batch.quadBounds.rbegin(), batch.quadBounds.rend(),
                                                        [&](const Rect& quad) { return quad.overlaps(bounds); });
}

}  // namespace

void DrawList::reset(Size screen, float pixelsPerUnit) {
    // The batches stay in place, so openBatch can reuse them and their vertex storage.
    used_ = 0;
    clip_ = {};
    screen_ = {{}, screen};
    pixelsPerUnit_ = pixelsPerUnit;
}

void DrawList::addPicture(const Transform& toScreen, const Rect& rect, TextureId texture, TextureArea area,
                          Color color) {
    const Rect bounds = toScreen.boundsOf(rect);
    if (color.a == 0 || !bounds.overlaps(clip_.scissor.value_or(screen_))) return;

    const Color tint = premultiplied(color);
    const Vec2 low = toScreen(rect.origin), high = toScreen({rect.right(), rect.top()});
    // Without rotation or skew, x and y can be cut independently. Other quads go in whole.
    if (toScreen.isUpright()) {
        const Span x = Span{low.x, high.x, area.left, area.right}.within(screen_.size.width);
        const Span y = Span{low.y, high.y, area.bottom, area.top}.within(screen_.size.height);
        addQuad({{{{x.from, y.from}, x.first, y.first, tint},
                  {{x.to, y.from}, x.last, y.first, tint},
                  {{x.to, y.to}, x.last, y.last, tint},
                  {{x.from, y.to}, x.first, y.last, tint}}},
                texture, bounds);
    } else {
        addQuad({{{low, area.left, area.bottom, tint},
                  {toScreen({rect.right(), rect.bottom()}), area.right, area.bottom, tint},
                  {high, area.right, area.top, tint},
                  {toScreen({rect.left(), rect.top()}), area.left, area.top, tint}}},
                texture, bounds);
    }
}

void DrawList::addShape(const std::array<Vec2, 4>& corners, Color color) {
    if (color.a == 0) return;
    const auto vertex = [&, tint = premultiplied(color)](int i) { return Vertex{corners[i], 0, 0, tint}; };
    addQuad({vertex(0), vertex(1), vertex(2), vertex(3)}, plainTexture, boundsOf(corners));
}

void DrawList::addQuad(const std::array<Vertex, 4>& quad, TextureId texture, const Rect& bounds) {
    Batch& batch = batchFor(texture, bounds);
    if (!repeatsLastQuad(batch, quad)) {
        // Counts identical quads in a row. The first plus mostLayers - 1 repeats are kept, and
        // further ones are dropped until a different quad arrives.
        batch.repeats = 0;
    } else if (++batch.repeats >= mostLayers) {
        return;
    }
    // A reused batch still has the bounds of its last use, so the first quad replaces them.
    batch.bounds = batch.vertices.empty() ? bounds : batch.bounds.united(bounds);
    batch.vertices.insert(batch.vertices.end(), quad.begin(), quad.end());
    batch.quadBounds.push_back(bounds);
}

/// A quad may join an earlier batch as long as it overlaps nothing that was added after that batch.
Batch& DrawList::batchFor(TextureId texture, const Rect& bounds) {
    for (std::size_t i = used_; i-- > 0;) {
        Batch& batch = batches_[i];
        // Nothing moves back across a stencil clear or a change of clip, as it would be drawn
        // under the wrong mask.
        if (batch.clearBits || batch.clip != clip_) break;
        // Tested before the overlap, because a quad may lie over others of its own batch: it is
        // appended and so drawn after them.
        if (batch.texture == texture) return batch;
        if (covers(batch, bounds)) break;
    }
    Batch& batch = openBatch();
    batch.texture = texture;
    return batch;
}

Batch& DrawList::openBatch() {
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[used_++];
    batch.clearBits = 0;
    batch.clip = clip_;
    batch.vertices.clear();
    batch.quadBounds.clear();
    batch.repeats = 0;
    return batch;
}

void DrawList::clearStencil(std::uint8_t bits) {
    // With bits set, this batch takes no quads, since batchFor stops at it and opens a new one.
    openBatch().clearBits = bits;
}

}  // namespace engine
