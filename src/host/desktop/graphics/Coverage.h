/// How much of each pixel a glyph covers, and the outline and the glow that are made from that.
#pragma once

#include <vector>

#include "host/desktop/graphics/Image.h"

namespace dunmarrow::desktop {

class Coverage {
public:
    Coverage(int width, int height) : width_(width), height_(height), values_(width * height) {}

    /// From 0 to 1, counted from the top left.
    float& at(int x, int y) { return values_[y * width_ + x]; }

    /// Both need a clear margin of `radius`, rounded up.
    void grow(float radius);
    void blur(float radius);

    /// White and premultiplied.
    Image toImage() const;

private:
    void blurRowsAndTranspose(const std::vector<float>& weights);

    int width_;
    int height_;
    std::vector<float> values_;
};

}  // namespace dunmarrow::desktop
