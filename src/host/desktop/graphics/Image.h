/// Pixels in memory, and the PNG files that hold them.
#pragma once

#include <cstdint>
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

/// The longest side of a picture, in pixels: what Mesa's software driver takes, and as much as common drivers do. GL
/// tells its own limit only on the thread that holds its context, and pictures are read on others. A file that claims
/// more could never be shown, and is not read at all.
constexpr std::uint32_t mostSide = 16384;
/// The most pixels that one picture may have: 64 MiB in memory, six times the largest sheet (1408 x 1977). They are set
/// aside before the file's data is read, and a few bytes of header may claim a size that no memory holds.
constexpr std::uint64_t mostPixels = 4096 * 4096;

/// Straight, not premultiplied. None for a file that cannot be read, has a size over `mostSide` or `mostPixels`, or
/// finds no memory for its pixels. Safe on any thread.
std::optional<Image> readPng(const std::string& path);
/// From the file's header, checked as `readPng` checks it: none where that refuses the header or the size.
std::optional<engine::Size> readPngSize(const std::string& path);
bool writePng(const Image& image, const std::string& path);

}  // namespace dunmarrow::desktop
