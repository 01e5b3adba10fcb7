/// Where the game's frame lies in a window of another shape: as large as fits, in the middle.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Geometry.h"

namespace dunmarrow::desktop {

/// Whole pixels from the window's bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Letterbox {
public:
    /// The frame in design units, the window in pixels.
    Letterbox(engine::Size frame, engine::Size window)
        : frame_(frame), scale_(std::min(window.width / frame.width, window.height / frame.height)) {
        const engine::Vec2 margin = window.middle() - frame.middle() * scale_;
        corner_ = {static_cast<int>(margin.x), static_cast<int>(margin.y)};
    }

    float pixelsPerUnit() const { return scale_; }
    PixelRect viewport() const { return toPixels({{}, frame_}); }
    engine::Vec2 toUnits(engine::Vec2 pixel) const { return (pixel - corner_) / scale_; }

    /// Cut off at the frame's edges.
    PixelRect toPixels(const engine::Rect& rect) const {
        const auto x = [this](float units) { return snap(corner_.x + std::clamp(units, 0.f, frame_.width) * scale_); };
        const auto y = [this](float units) { return snap(corner_.y + std::clamp(units, 0.f, frame_.height) * scale_); };
        return {x(rect.left()), y(rect.bottom()), std::max(0, x(rect.right()) - x(rect.left())),
                std::max(0, y(rect.top()) - y(rect.bottom()))};
    }

private:
    static int snap(float pixels) { return static_cast<int>(std::lround(pixels)); }

    engine::Size frame_;
    float scale_;
    engine::Vec2 corner_;
};

}  // namespace dunmarrow::desktop
