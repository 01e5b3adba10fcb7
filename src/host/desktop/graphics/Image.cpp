#include "host/desktop/graphics/Image.h"

#include <new>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include "host/desktop/Owned.h"

namespace dunmarrow::desktop {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int bytesPerPixel = sizeof(engine::Color);

/// Shares the image's pixels.
Surface surfaceOver(const Image& image) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<engine::Color*>(image.pixels.data()), image.width,
                                                      image.height, 8 * bytesPerPixel, image.width * bytesPerPixel,
                                                      SDL_PIXELFORMAT_RGBA32));
}

/// A PNG file as libpng's own reader sees it: that gives up on a file that ends early or a header whose check sum is
/// wrong, and prints nothing. Only the chunks before the pixels are read until `finish`.
class PngFile {
public:
    explicit PngFile(const std::string& path) {
        file_.version = PNG_IMAGE_VERSION;
        fits_ = png_image_begin_read_from_file(&file_, path.c_str()) != 0 && file_.width <= mostSide &&
                file_.height <= mostSide && std::uint64_t{file_.width} * file_.height <= mostPixels;
    }
    PngFile(const PngFile&) = delete;
    ~PngFile() { png_image_free(&file_); }

    std::optional<engine::Size> size() const {
        if (!fits_) return std::nullopt;
        return engine::Size{file_.width, file_.height};
    }

    // Straight into the image's own pixels, so that a picture being read takes its own size in memory and no more.
    std::optional<Image> finish() {
        if (!fits_) return std::nullopt;
        file_.format = PNG_FORMAT_RGBA;
        // Where no chunk tells how values stand for light, libpng takes those of 16 bits as linear, which would make a
        // grey of 0x8080 a light 186 and not 128. Those of 8 bits it takes in sRGB, as their makers meant both.
        file_.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        try {
            Image image(static_cast<int>(file_.width), static_cast<int>(file_.height));
            if (png_image_finish_read(&file_, nullptr, image.pixels.data(), 0, nullptr) == 0) return std::nullopt;
            return image;
        } catch (const std::bad_alloc&) {
            return std::nullopt;
        }
    }

private:
    png_image file_{};
    bool fits_ = false;
};

}  // namespace

void Image::premultiply() {
    for (engine::Color& pixel : pixels) {
        if (pixel.a != 255) pixel = pixel * engine::Color{pixel.a, pixel.a, pixel.a};
    }
}

std::optional<Image> readPng(const std::string& path) {
    return PngFile(path).finish();
}

std::optional<engine::Size> readPngSize(const std::string& path) {
    return PngFile(path).size();
}

bool writePng(const Image& image, const std::string& path) {
    const Surface surface = surfaceOver(image);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace dunmarrow::desktop
