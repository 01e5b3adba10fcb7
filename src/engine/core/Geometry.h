/// Points, sizes, rectangles and transforms, in design units with y running up.
#pragma once

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any mix of number types, so that a layout can say {width / 2, 801}.
    constexpr Vec2(auto x, auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
    float distance(Vec2 other) const { return (other - *this).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto width, auto height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at these fractions of the width and the height: size.at(Anchor::MiddleTop).
    constexpr Vec2 at(Vec2 anchor) const { return {width * anchor.x, height * anchor.y}; }
    constexpr Vec2 middle() const { return {width / 2, height / 2}; }
};

/// Half-open: the left and bottom edges are inside, the right and top edges are not.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 middle() const { return origin + size.middle(); }
    constexpr bool operator==(const Rect&) const = default;

    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x < right() && p.y >= bottom() && p.y < top(); }
    constexpr bool overlaps(const Rect& other) const {
        return left() < other.right() && other.left() < right() && bottom() < other.top() && other.bottom() < top();
    }
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
};

/// An affine map: p becomes xAxis * p.x + yAxis * p.y + offset.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset;

    constexpr Vec2 turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 p) const { return turn(p) + offset; }
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.offset)};
    }
    constexpr bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    /// The point that maps to `p`. At scale 0 it is not a number, which no rectangle contains.
    Vec2 undo(Vec2 p) const;
    Rect boundsOf(const Rect& rect) const;
};

namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0}, MiddleBottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 MiddleLeft{0, 0.5f}, Middle{0.5f, 0.5f}, MiddleRight{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, MiddleTop{0.5f, 1}, TopRight{1, 1};
}  // namespace Anchor

}  // namespace engine
