/*
 * Cuts each polygon into four-cornered shapes as it is added and keeps them in the node's own
 * space until they are cleared. Drawing maps a copy of each shape to the screen, tints it with the
 * node's colour and passes it to the draw list in the order of adding, so a later shape covers an
 * earlier one.
 */
#include "engine/graphics/DrawNode.h"

#include <algorithm>

#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

// A unit vector to the right of the way from `from` to `to`: (0,0) to (2,0) gives (0,-1). Equal
// points give zero, which avoids a division by zero length.
Vec2 normalOf(Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    return edge == Vec2{} ? edge : Vec2{edge.y, -edge.x} / edge.length();
}

/// The way from corner i to the point one unit away from both of its edges.
Vec2 mitreAt(const std::vector<Vec2>& corners, std::size_t i) {
    const std::size_t count = corners.size();
    const Vec2 before = normalOf(corners[(i + count - 1) % count], corners[i]);
    const Vec2 after = normalOf(corners[i], corners[(i + 1) % count]);
    // At a square corner with normals (0,-1) and (1,0) this gives (1,-1). The floor of 0.1 limits
    // the spike where an edge nearly doubles back and the divisor nears 0.
    return (before + after) / std::max(1 + before.x * after.x + before.y * after.y, 0.1f);
}

}  // namespace

void DrawNode::drawPolygon(const std::vector<Vec2>& corners, Color fill, float borderWidth, Color border) {
    const std::size_t count = corners.size();
    // A fan around corner 0, two triangles to a shape. Five corners give 0-1-2-3 and 0-3-4-4, the
    // last one repeating a corner. Fewer than three give no fill.
    for (std::size_t i = 1; i + 1 < count; i += 2) {
        shapes_.push_back({{corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, count - 1)]}, fill});
    }
    // One quad for each edge, the last edge closing the ring. Neighbours share their mitred ends,
    // so the border has no gaps at the corners.
    for (std::size_t i = 0; borderWidth > 0 && i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        const Vec2 here = mitreAt(corners, i) * borderWidth, there = mitreAt(corners, next) * borderWidth;
        shapes_.push_back(
            {{corners[i] - here, corners[i] + here, corners[next] + there, corners[next] - there}, border});
    }
}

void DrawNode::drawRect(const Rect& rect, Color fill, float borderWidth, Color border) {
    drawPolygon({rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}},
                fill, borderWidth, border);
}

void DrawNode::draw(DrawList& list, const DrawState& state) {
    // The shapes keep together under a ceiling: they are lowered as one.
    const Transform toScreen = state.underCeiling(state.toScreen, [this] {
        // Starts from a real corner, as an empty rectangle at the origin would stretch the bounds
        // to there.
        Rect shown{shapes_.empty() ? Vec2{} : shapes_.front().corners[0], {}};
        for (const Shape& shape : shapes_) {
            for (const Vec2 corner : shape.corners)
                shown = shown.united({corner, {}});
        }
        return shown;
    });
    for (Shape shape : shapes_) {
        for (Vec2& corner : shape.corners)
            corner = toScreen(corner);
        list.addShape(shape.corners, shape.color * shownColor(state));
    }
}

}  // namespace engine
