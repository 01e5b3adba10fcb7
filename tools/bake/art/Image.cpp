/*
 * Turns SVG text and PNG bytes into arrays of straight-alpha pixels, turns such arrays back into
 * PNG bytes, and crops, masks and combines them. Cairo draws with premultiplied alpha, so fromSvg
 * converts once on the way in and the other methods can treat colour and alpha apart. A failure in
 * librsvg or libpng becomes an Error. Pixel access through at() checks no bounds, so the callers
 * of cropped, pasteWithBleed and overlay must keep their boxes within both images.
 */
#include "art/Image.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <librsvg/rsvg.h>
#include <png.h>

#include "core/Error.h"

namespace bake {
namespace {

constexpr int opaque = 255;

// Takes ownership of the GError. The owner frees it during unwinding, after the Error has been
// built from its message.
[[noreturn]] void fail(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw Error(error->message);
}

// Expects alpha in the top byte, then red, green and blue. Adding half of alpha rounds to nearest:
// a stored 64 under alpha 128 gives (64 * 255 + 64) / 128 = 128.
Image::Pixel unpremultiply(std::uint32_t argb) {
    const std::uint8_t alpha = argb >> 24;
    // Without alpha there is no colour to recover, and the division below would be by zero.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) -> std::uint8_t {
        return std::min<unsigned>(opaque, (((argb >> shift) & 0xff) * opaque + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), alpha};
}

}  // namespace

Image::Image(int width, int height, Pixel fill) : width_(width), height_(height), pixels_(width * height, fill) {}

Image Image::fromSvg(const std::string& svg, double zoom) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) fail(error);
    RsvgRectangle viewport{};
    rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height);
    // Rounding up leaves room for a last partial pixel: 10.5 at zoom 1.5 is 15.75 and becomes 16.
    viewport.width = std::ceil(viewport.width * zoom);
    viewport.height = std::ceil(viewport.height * zoom);

    Image image(viewport.width, viewport.height, {});
    // Cairo draws straight into this zeroed, hence transparent, buffer, so it must outlive the
    // surface.
    std::vector<std::uint32_t> argb(image.pixels_.size());
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            image.width_, image.height_, image.width_ * 4);
    cairo_t* context = cairo_create(surface);
    const bool rendered = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Both are released before the result is checked, so a failed rendering leaks neither, and the
    // surface is done with the buffer before it is read.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!rendered) fail(error);
    std::ranges::transform(argb, image.pixels_.begin(), unpremultiply);
    return image;
}

Image Image::fromPng(const std::string& png) {
    png_image header{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&header, png.data(), png.size())) throw Error(header.message);
    // Set between the two calls, this makes libpng convert whatever the file holds to four bytes
    // in the order of Pixel's fields.
    header.format = PNG_FORMAT_RGBA;
    Image image(header.width, header.height, {});
    if (!png_image_finish_read(&header, nullptr, image.pixels_.data(), 0, nullptr)) throw Error(header.message);
    return image;
}

Box Image::sizeOfPng(const std::string& png) {
    png_image header{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&header, png.data(), png.size())) throw Error(header.message);
    // Only the header is read here. No finishing call releases libpng's state, so this must; width
    // and height stay readable.
    png_image_free(&header);
    return {0, 0, static_cast<int>(header.width), static_cast<int>(header.height)};
}

std::string Image::toPng(Compression compression) const {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(width_),
                     .height = static_cast<png_uint_32>(height_),
                     .format = PNG_FORMAT_RGBA,
                     .flags = compression == Compression::Quick ? PNG_IMAGE_FLAG_FAST : 0u};
    // An upper bound for the encoded size, so one write is enough. The write then replaces it with
    // the true size, to which the string is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&header, png.data(), &size, 0, pixels_.data(), 0, nullptr))
        throw Error(header.message);
    png.resize(size);
    return png;
}

Box Image::visibleBox() const {
    // Right and bottom are exclusive. The start values are inside out, so an image with nothing
    // visible leaves right at 0 and gets the one-pixel box. A lone pixel at (3, 2) gives {3, 2, 1,
    // 1}.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).alpha == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? Box{left, top, right - left, bottom - top} : Box{0, 0, 1, 1};
}

Image Image::cropped(const Box& box) const {
    Image part(box.width, box.height, {});
    for (int y = 0; y < box.height; ++y) {
        std::copy_n(&at(box.x, box.y + y), box.width, &part.at(0, y));
    }
    return part;
}

Image Image::silhouette() const {
    Image mask = *this;
    for (Pixel& pixel : mask.pixels_) {
        // Alpha 127 turns clear and 128 turns white.
        pixel = pixel.alpha > opaque / 2 ? Pixel{opaque, opaque, opaque, opaque} : Pixel{};
    }
    return mask;
}

void Image::pasteWithBleed(const Image& source, const Box& box, int x, int y) {
    // Writes one pixel beyond the box on each side, so the target needs that margin. For a width
    // of 4, columns -1 to 4 read source columns 0, 0, 1, 2, 3, 3. The box must not be empty, or
    // clamp would get a reversed range.
    for (int row = -1; row <= box.height; ++row) {
        for (int column = -1; column <= box.width; ++column) {
            at(x + column, y + row) =
                source.at(box.x + std::clamp(column, 0, box.width - 1), box.y + std::clamp(row, 0, box.height - 1));
        }
    }
}

void Image::overlay(const Image& source, int x, int y) {
    for (int row = 0; row < source.height_; ++row) {
        for (int column = 0; column < source.width_; ++column) {
            const Pixel& over = source.at(column, row);
            Pixel& under = at(x + column, y + row);
            for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue}) {
                // Moves each channel towards the upper one by its alpha: 100 under 200 at alpha
                // 128 becomes 100 + 12800 / 255 = 150. The lower alpha is left as it is, which is
                // why that image must be opaque.
                under.*channel += (over.*channel - under.*channel) * over.alpha / opaque;
            }
        }
    }
}

}  // namespace bake
