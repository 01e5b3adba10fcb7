/*
 * Decides how a screen of a given shape is scaled and how much of its safe area may be used.
 * `isLandscape` and `isWide` choose both the resolution policy and the limit that `usableArea`
 * hands to `cut`.
 */
#include "framework/ScreenMetrics.h"

#include <algorithm>
#include <cmath>

namespace dunmarrow {
namespace {

/// The most that the screens spread out over, along the long side.
struct Limit {
    float wide;
    float tall;
};
constexpr Limit heightLimit{1136, 1266};
constexpr Limit landscapeWidthLimit{852, 1246};

float wholeUnits(float value) {
    return std::abs(std::round(value));
}

// With a screen of 1450, a length of 1300 and a limit of 1266, a start of 50 moves to 84 and the
// far end stays at 1350. A start of 100 stays, and the far end gives up the 34. Equal margins
// centre the result.
void cut(float& start, float& length, float screenLength, float limit) {
    if (length <= limit) return;
    const float farMargin = screenLength - (start + length);
    if (start == farMargin) {
        start = (screenLength - limit) / 2;
    } else if (start < farMargin) {
        start += length - limit;
    }
    length = limit;
}

}  // namespace

bool isWide(Size frame) {
    const auto [shortSide, longSide] = std::minmax(frame.width, frame.height);
    // Multiplied crosswise in whole numbers, so no quotient is rounded: 640 by 1136 gives 727040
    // on both sides and is not wide.
    return std::lround(longSide) * std::lround(designSize.width) <
           std::lround(shortSide) * std::lround(designSize.height);
}

ResolutionPolicy resolutionPolicyFor(Size frame) {
    return isLandscape(frame) || isWide(frame) ? ResolutionPolicy::FixedHeight : ResolutionPolicy::FixedWidth;
}

Rect usableArea(const Rect& safeArea, Vec2 farCorner, Size frame) {
    Rect area{{wholeUnits(safeArea.origin.x), wholeUnits(safeArea.origin.y)},
              {wholeUnits(safeArea.size.width), wholeUnits(safeArea.size.height)}};
    if (isLandscape(frame)) {
        cut(area.origin.x, area.size.width, farCorner.x,
            isWide(frame) ? landscapeWidthLimit.wide : landscapeWidthLimit.tall);
    } else {
        cut(area.origin.y, area.size.height, farCorner.y, isWide(frame) ? heightLimit.wide : heightLimit.tall);
    }
    return area;
}

}  // namespace dunmarrow
