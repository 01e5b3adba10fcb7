/*
 * Holds the larger rectangle and transform calculations, which work on edges and axis vectors
 * rather than on four separate corners.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Rect fromEdges(float left, float bottom, float right, float top) {
    // Rectangles that lie apart give size 0, not a negative one: 0 to 2 and 5 to 6 meet from 5 to
    // 2, so width 0.
    return {{left, bottom}, {std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)}};
}

}  // namespace

float Vec2::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    return fromEdges(std::max(left(), other.left()), std::max(bottom(), other.bottom()),
                     std::min(right(), other.right()), std::min(top(), other.top()));
}

Rect Rect::united(const Rect& other) const {
    return fromEdges(std::min(left(), other.left()), std::min(bottom(), other.bottom()),
                     std::max(right(), other.right()), std::max(top(), other.top()));
}

Vec2 Transform::undo(Vec2 p) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // The axes are parallel or zero, so no single point maps to `p`.
    if (determinant == 0) return {NAN, NAN};
    const Vec2 d = p - offset;
    return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / determinant;
}

Rect Transform::boundsOf(const Rect& rect) const {
    const Vec2 corner = (*this)(rect.origin);
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Each negative part of an axis moves the low corner: width 2 along (0, 1) and height 1 along
    // (-1, 0) give x - 1 and size 1 by 2.
    return {{corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
             corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f)},
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

}  // namespace engine
