/// How the game's portrait design is laid onto a screen of any shape.
#pragma once

#include "engine/scene/Director.h"
#include "framework/Prelude.h"

namespace dunmarrow {

inline constexpr Size designSize{640, 1136};

constexpr bool isLandscape(Size frame) {
    return frame.width > frame.height;
}

/// Whether the long side is less than 1.775 times the short one. The design's own shape is not.
bool isWide(Size frame);
/// The rule that keeps the whole design visible.
ResolutionPolicy resolutionPolicyFor(Size frame);
/// The safe area in whole units. One that is too long is cut on the side of its smaller margin.
Rect usableArea(const Rect& safeArea, Vec2 farCorner, Size frame);

}  // namespace dunmarrow
