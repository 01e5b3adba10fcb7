/*
 * Each glyph is drawn once by FreeType, widened or softened if asked, packed into the atlas and
 * remembered by its request. `beginFrame` must come before a frame's glyphs are asked for, as it
 * sets the resolution that they are rendered at and may drop all earlier ones. Sizes come in and
 * bounds go out in design units, while the work between is in pixels.
 */
#include "host/desktop/graphics/FreeTypeFonts.h"

#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "host/desktop/Fatal.h"
#include "host/desktop/graphics/Coverage.h"

namespace dunmarrow::desktop {
namespace {

/// How much thicker a bold stroke is, in ems.
constexpr float boldness = 0.02f;

// FreeType counts in 64ths of a pixel: 12.5 pixels become 800.
FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * 64);
}

/// Leaves the letter's bitmap in the face's slot. False for a blank.
bool rasterize(FT_Face face, char32_t letter, float emPixels, bool bold) {
    // With no resolution given, FreeType takes 72 dots an inch, so that a point is a pixel.
    if (FT_Set_Char_Size(face, 0, toFixed(emPixels), 0, 0) != 0) return false;
    // Embedded bitmaps are refused, since only an outline can be emboldened below.
    if (FT_Load_Char(face, letter, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
    if (bold) {
        const FT_Pos thickening = toFixed(emPixels * boldness);
        FT_Outline_Embolden(&face->glyph->outline, thickening);
        // Emboldening grows the outline to the right and upwards, so half of it is taken back to
        // keep the letter centred. At 50 pixels an em it grows by 64 units, one pixel, and moves
        // back by 32.
        FT_Outline_Translate(&face->glyph->outline, -thickening / 2, -thickening / 2);
    }
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 && face->glyph->bitmap.width > 0;
}

Coverage withMargin(const FT_Bitmap& bitmap, int margin) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    Coverage coverage(width + 2 * margin, height + 2 * margin);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are `pitch` bytes apart, which may be more than the width.
            coverage.at(x + margin, y + margin) = bitmap.buffer[y * bitmap.pitch + x] / 255.0f;
        }
    }
    return coverage;
}

}  // namespace

FreeTypeFonts::FreeTypeFonts(Textures& textures) : atlas_(textures) {
    if (FT_Init_FreeType(&library_) != 0) throw Fatal("cannot start FreeType");
}

FreeTypeFonts::~FreeTypeFonts() {
    FT_Done_FreeType(library_);
}

void FreeTypeFonts::beginFrame(float pixelsPerUnit) {
    if (pixelsPerUnit == pixelsPerUnit_ && !atlas_.isCrowded()) return;
    pixelsPerUnit_ = pixelsPerUnit;
    atlas_.clear();
    // These images point into the pages just removed, so they must go together with the atlas. The
    // new generation tells holders of older images that those are void.
    rendered_.clear();
    ++generation_;
}

std::optional<engine::FontId> FreeTypeFonts::open(const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &face) != 0) return std::nullopt;
    faces_.push_back(face);
    // The id is the index in `faces_`, from which nothing is removed, so ids stay valid.
    return static_cast<engine::FontId>(faces_.size() - 1);
}

std::optional<float> FreeTypeFonts::advance(engine::FontId font, char32_t letter) {
    FT_Face face = faces_[font];
    const FT_UInt glyph = FT_Get_Char_Index(face, letter);
    FT_Fixed fontUnits = 0;
    // Glyph 0 stands for a letter that the font lacks. Unscaled advances do not depend on the size
    // last set by `rasterize`; 1024 units in a face of 2048 an em give 0.5.
    if (glyph == 0 || FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &fontUnits) != 0) return std::nullopt;
    return static_cast<float>(fontUnits) / face->units_per_EM;
}

engine::GlyphImage FreeTypeFonts::render(const engine::GlyphRequest& request) {
    const auto [glyph, isNew] = rendered_.try_emplace(request);
    // Blanks and failures stay in the map as empty images, and are not tried again until it is
    // cleared.
    if (isNew) glyph->second = renderAnew(request);
    return glyph->second;
}

engine::GlyphImage FreeTypeFonts::renderAnew(const engine::GlyphRequest& request) {
    FT_Face face = faces_[request.font];
    if (!rasterize(face, request.letter, request.size * pixelsPerUnit_, request.bold)) return {};

    const float spread = request.spread * pixelsPerUnit_;
    const float blur = request.blur * pixelsPerUnit_;
    // One clear pixel more keeps the neighbours in the atlas from bleeding in.
    const int margin = static_cast<int>(std::ceil(spread) + std::ceil(blur)) + 1;
    Coverage coverage = withMargin(face->glyph->bitmap, margin);
    if (spread > 0) coverage.grow(spread);
    if (blur > 0) coverage.blur(blur);

    Image image = coverage.toImage();
    // FreeType measures the bitmap's top upwards from the baseline, while the bounds start at the
    // bottom left. With a top of 20, a margin of 3 and an image 30 high, the bottom lies at -7.
    const engine::Vec2 corner{face->glyph->bitmap_left - margin, face->glyph->bitmap_top + margin - image.height};
    const engine::Rect bounds{corner / pixelsPerUnit_, engine::Size{image.width, image.height} * (1 / pixelsPerUnit_)};
    const auto place = atlas_.add(std::move(image));
    if (!place) return {};
    return {place->texture, bounds, place->area};
}

}  // namespace dunmarrow::desktop
