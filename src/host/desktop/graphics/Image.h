/// Pixels in memory, and the PNG files that hold them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace dunmarrow::desktop {

struct Image {
    int width = 0;
    int height = 0;
    /// Row by row from the top.
    std::vector<engine::Color> pixels;

    Image() = default;
    Image(int width, int height, engine::Color fill = engine::Color::Clear)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    engine::Color& at(int x, int y) { return pixels[y * width + x]; }
    engine::Color at(int x, int y) const { return pixels[y * width + x]; }
    void premultiply();
};

std::optional<Image> readPng(const std::string& path);
/// From the file's first bytes alone.
std::optional<engine::Size> readPngSize(const std::string& path);
bool writePng(const Image& image, const std::string& path);

}  // namespace dunmarrow::desktop
