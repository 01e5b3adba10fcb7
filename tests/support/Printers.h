/// How a failed check prints the engine's geometry, in place of its bytes. Every file of a test program that prints
/// one must include this: the program keeps a single printer of each type, which may be any file's.
#pragma once

#include <ostream>

#include "engine/core/Geometry.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, Size size) {
    return out << size.width << 'x' << size.height;
}

inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.size << " at " << rect.origin;
}

}  // namespace engine
