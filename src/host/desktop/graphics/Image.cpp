#include "host/desktop/graphics/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include "host/desktop/Owned.h"

namespace dunmarrow::desktop {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using File = Owned<SDL_RWops, SDL_RWclose>;

constexpr int bytesPerPixel = sizeof(engine::Color);

/// Shares the image's pixels.
Surface surfaceOver(const Image& image) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<engine::Color*>(image.pixels.data()), image.width,
                                                      image.height, 8 * bytesPerPixel, image.width * bytesPerPixel,
                                                      SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

void Image::premultiply() {
    for (engine::Color& pixel : pixels) {
        if (pixel.a != 255) pixel = pixel * engine::Color{pixel.a, pixel.a, pixel.a};
    }
}

std::optional<Image> readPng(const std::string& path) {
    const Surface file(IMG_Load(path.c_str()));
    if (!file) return std::nullopt;
    Image image(file->w, file->h);
    SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(file.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) return std::nullopt;
    return image;
}

std::optional<engine::Size> readPngSize(const std::string& path) {
    constexpr int sizeOffset = 16;
    const File file(SDL_RWFromFile(path.c_str(), "rb"));
    if (!file || !IMG_isPNG(file.get()) || SDL_RWseek(file.get(), sizeOffset, RW_SEEK_SET) < 0) return std::nullopt;
    const Uint32 width = SDL_ReadBE32(file.get());
    const Uint32 height = SDL_ReadBE32(file.get());
    if (width == 0 || height == 0 || width > mostSide || height > mostSide) return std::nullopt;
    return engine::Size{width, height};
}

bool writePng(const Image& image, const std::string& path) {
    const Surface surface = surfaceOver(image);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace dunmarrow::desktop
