/// Pixels with straight alpha, row by row from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
};

class Image {
public:
    struct Pixel {
        std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    };
    enum class Compression { Quick, Small };

    Image() = default;
    Image(int width, int height, Pixel fill);
    static Image fromSvg(const std::string& svg, double zoom = 1);
    static Image fromPng(const std::string& png);
    static Box sizeOfPng(const std::string& png);
    std::string toPng(Compression compression) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

    /// The smallest box around all that shows; one pixel when nothing does.
    Box visibleBox() const;
    Image cropped(const Box& box) const;

    /// White where this picture is mostly opaque, so without its soft shadows and glows.
    Image silhouette() const;

    /// Copies a box of another image to (x, y), and repeats its edge once all round so that filtering finds no seam.
    void pasteWithBleed(const Image& source, const Box& box, int x, int y);

    /// Lays another image over this one, which must be opaque.
    void overlay(const Image& source, int x, int y);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace bake
