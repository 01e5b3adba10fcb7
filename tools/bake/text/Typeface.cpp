/*
 * Shapes text with HarfBuzz, writes the glyphs' outlines as SVG path data, and cuts a face down to
 * chosen characters. Typeface::of loads a face when it is first asked for and keeps it until the
 * program ends. From there outline shapes each line, chooses the scales by the widest one, and
 * lets Pen gather the path from HarfBuzz's callbacks. The HarfBuzz objects needed on the way are
 * held by own, so they are released also when an Error is thrown.
 */
#include "text/Typeface.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include <hb-subset.h>
#include <hb.h>

#include "core/Error.h"
#include "core/Strings.h"

namespace bake {
namespace {

// In font units.
constexpr double em = 1000;
constexpr double lineHeight = 1180;
constexpr double middleAboveBaseline = 372;

// The least that the horizontal scale may be as a share of the vertical one. Beyond that the
// height shrinks too.
constexpr double narrowest = 0.82;

template <class T>
auto own(T* object, void (*destroy)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

// A shaped glyph, with its distance from the start of the line in font units.
struct Glyph {
    hb_codepoint_t id;
    double x;
};

struct Line {
    std::vector<Glyph> glyphs;
    double width = 0;
};

Line shape(hb_font_t* font, const std::string& text) {
    const auto buffer = own(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.c_str(), -1, 0, -1);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));  // Not the builder's own locale.
    // This fills in only what is still unset, so the language must be set before it.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const auto* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const auto* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    Line line;
    for (unsigned index = 0; index < count; ++index) {
        // After shaping, codepoint holds a glyph index, and 0 is the glyph for a missing
        // character.
        if (infos[index].codepoint == 0) throw Error("the font lacks a character of \"" + text + "\"");
        // The offset shifts this glyph alone, while the advance moves all that follow. After
        // advances of 600 and 500 a third glyph starts at 1100.
        line.glyphs.push_back({infos[index].codepoint, line.width + positions[index].x_offset});
        line.width += positions[index].x_advance;
    }
    return line;
}

/// Turns the strokes of glyphs into path data.
struct Pen {
    double scaleX, scaleY;
    double x = 0, y = 0;
    std::string path;

    template <char command, class... Coordinates>
    static void stroke(hb_draw_funcs_t*, void* self, hb_draw_state_t*, Coordinates... coordinates, void*) {
        // The Pen that draw hands to hb_font_get_glyph_shape.
        auto& pen = *static_cast<Pen*>(self);
        const std::array<float, sizeof...(coordinates)> values{coordinates...};
        pen.path += command;
        for (std::size_t index = 0; index < values.size(); index += 2) {
            pen.path += toText(pen.x + values[index] * pen.scaleX) + ' ';
            // Font units grow upwards and SVG's y downwards, hence the minus: 500 units at scale
            // 0.024 lie 12 above pen.y.
            pen.path += toText(pen.y - values[index + 1] * pen.scaleY) + ' ';
        }
    }

    void draw(hb_font_t* font, hb_codepoint_t glyph) {
        const auto strokes = own(hb_draw_funcs_create(), hb_draw_funcs_destroy);
        hb_draw_funcs_set_move_to_func(strokes.get(), stroke<'M', float, float>, nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(strokes.get(), stroke<'L', float, float>, nullptr, nullptr);
        // No function is set for quadratic curves, as HarfBuzz then passes them on as cubic ones.
        hb_draw_funcs_set_cubic_to_func(strokes.get(), stroke<'C', float, float, float, float, float, float>, nullptr,
                                        nullptr);
        hb_draw_funcs_set_close_path_func(strokes.get(), stroke<'Z'>, nullptr, nullptr);
        hb_font_get_glyph_shape(font, glyph, strokes.get(), this);
    }
};

}  // namespace

Typeface::Typeface(const char* file, unsigned faceIndex) {
    const auto blob = own(hb_blob_create_from_file_or_fail(file), hb_blob_destroy);
    if (!blob) throw Error(file, "cannot be read");
    const auto face = own(hb_face_create(blob.get(), faceIndex), hb_face_destroy);
    // The font holds its own reference to the face, and the face to the blob, so both outlive the
    // local owners.
    font_.reset(hb_font_create(face.get()), hb_font_destroy);
    hb_font_make_immutable(font_.get());
}

const Typeface& Typeface::of(const Language& language, Style style) {
    static std::mutex mutex;
    static std::map<std::pair<unsigned, Style>, Typeface> loaded;
    // Held while loading too, so that two threads cannot load the same face twice. The reference
    // stays good after the lock is gone, because a map does not move its elements.
    const std::scoped_lock lock(mutex);
    // The key is the face and not the language, so English and Japanese, both with index 0, share
    // one.
    const std::pair key(language.faceIndex, style);
    if (!loaded.contains(key)) {
        loaded.emplace(key, Typeface(style == Style::Sans ? BAKE_SANS_FONT : BAKE_SERIF_FONT, language.faceIndex));
    }
    return loaded.at(key);
}

std::string Typeface::outline(const std::string& text, const Setting& setting) const {
    std::vector<Line> lines;
    double widest = 0;
    for (const std::string& line : split(text, '\n')) {
        widest = std::max(widest, lines.emplace_back(shape(font_.get(), line)).width);
    }
    const double fullScale = setting.size / em;
    // If all lines are empty, the division by a width of 0 gives infinity and the full scale
    // stands.
    const double scaleX = setting.maxWidth > 0 ? std::min(fullScale, setting.maxWidth / widest) : fullScale;
    // At size 24 a line of 5000 units is 120 wide. For a maxWidth of 108, scaleX is 0.0216 and the
    // height stays at 0.024. For 60, scaleX is 0.012 and the height falls to about 0.0146.
    Pen pen{scaleX, std::min(fullScale, scaleX / narrowest)};
    pen.y = setting.y + (middleAboveBaseline - (std::ssize(lines) - 1) * lineHeight / 2) * pen.scaleY;
    for (const Line& line : lines) {
        for (const Glyph& glyph : line.glyphs) {
            pen.x = setting.x + (glyph.x - line.width * setting.anchor) * pen.scaleX;
            pen.draw(font_.get(), glyph.id);
        }
        pen.y += lineHeight * pen.scaleY;
    }
    return pen.path;
}

std::string Typeface::subset(const std::set<char32_t>& characters) const {
    const auto input = own(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    for (const char32_t character : characters) {
        hb_set_add(hb_subset_input_unicode_set(input.get()), character);
    }
    // The game sets one glyph for each character, so it needs none of the alternates.
    hb_set_add(hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG), HB_TAG('G', 'S', 'U', 'B'));
    const auto face = own(hb_subset_or_fail(hb_font_get_face(font_.get()), input.get()), hb_face_destroy);
    if (!face) throw Error(BAKE_SANS_FONT, "cannot be subset");
    const auto blob = own(hb_face_reference_blob(face.get()), hb_blob_destroy);
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(blob.get(), &length);
    // Copied by length, so zero bytes are kept and the result outlives the blob.
    return {bytes, length};
}

bool Typeface::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    // Looks up the character by itself, without shaping. The call needs somewhere to put the
    // glyph, though only its success counts.
    return hb_font_get_nominal_glyph(font_.get(), character, &glyph);
}

}  // namespace bake
