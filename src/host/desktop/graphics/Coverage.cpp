/*
 * Works on a glyph's coverage as a grid of floats: `grow` thickens it for an outline, `blur`
 * softens it for a glow, and `toImage` turns the result into pixels.
 */
#include "host/desktop/graphics/Coverage.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dunmarrow::desktop {

// Stamping a disc on every covered pixel, unlike stroking the contours, leaves no pinholes in dense letters.
void Coverage::grow(float radius) {
    struct Spot {
        int offset;
        float depth;
    };
    std::vector<Spot> disc;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const float depth = radius - static_cast<float>(std::hypot(x, y));
            // Coverage is at most 1, so a depth of -1 or less could add nothing. With a radius of
            // 2, the spot at (1, 2) lies 2.24 away and has a depth of -0.24, which softens the
            // rim.
            if (depth > -1) disc.push_back({y * width_ + x, depth});
        }
    }

    std::vector<float> grown(values_.size());
    for (int index = 0; index < std::ssize(values_); ++index) {
        const float covered = values_[index];
        // An empty pixel must not stamp, or its own disc would fill the background.
        if (covered == 0) continue;
        for (const auto& [offset, depth] : disc) {
            // The lower bound keeps the strongest stamp so far: a full pixel gives 0.76 at that
            // spot, and a weaker neighbour cannot reduce it. The offset is not checked against the
            // edges, hence the clear margin.
            grown[index + offset] = std::clamp(covered + depth, grown[index + offset], 1.0f);
        }
    }
    values_ = std::move(grown);
}

void Coverage::blur(float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const float deviation = radius / 2;
    std::vector<float> weights;
    for (int x = -reach; x <= reach; ++x) {
        weights.push_back(std::exp(-x * x / (2 * deviation * deviation)));
    }
    // The first pass blurs the rows and swaps the axes; the second thereby blurs the columns and
    // turns the picture upright again.
    blurRowsAndTranspose(weights);
    blurRowsAndTranspose(weights);
}

void Coverage::blurRowsAndTranspose(const std::vector<float>& weights) {
    const int reach = static_cast<int>(weights.size() / 2);
    const float total = std::reduce(weights.begin(), weights.end());
    Coverage blurred(height_, width_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Weights beyond the edge are left out while `total` still counts them, so coverage
            // touching an edge would fade.
            for (int from = std::max(0, x - reach); from <= std::min(width_ - 1, x + reach); ++from) {
                blurred.at(y, x) += at(from, y) * weights[from - x + reach] / total;
            }
        }
    }
    *this = std::move(blurred);
}

Image Coverage::toImage() const {
    Image image(width_, height_);
    std::ranges::transform(values_, image.pixels.begin(), [](float covered) {
        const auto level = static_cast<std::uint8_t>(std::lround(covered * 255));
        return engine::Color{level, level, level, level};
    });
    return image;
}

}  // namespace dunmarrow::desktop
