/*
 * Glyphs fill a shelf from left to right, shelves stack from the top of a page, and only the
 * newest page takes more. Space is never given back singly: `clear` drops all pages at once, and
 * with them every place handed out.
 */
#include "host/desktop/graphics/GlyphAtlas.h"

#include <utility>

#include "host/desktop/graphics/Textures.h"

namespace dunmarrow::desktop {
namespace {

constexpr int pageSide = 1024;
/// Shelf heights are multiples of this, so that glyphs of like height share them.
constexpr int shelfStep = 8;

}  // namespace

std::optional<GlyphAtlas::Place> GlyphAtlas::add(Image glyph) {
    if (glyph.width > pageSide || glyph.height > pageSide) return std::nullopt;
    // Rounds up, so 21 becomes 24 and 24 stays. A page's side is itself a multiple of the step, so
    // a glyph that passed the check above still fits.
    Shelf& shelf = shelfFor(glyph.width, (glyph.height + shelfStep - 1) / shelfStep * shelfStep);
    const int left = std::exchange(shelf.filled, shelf.filled + glyph.width);

    const auto share = [](int pixels) { return static_cast<float>(pixels) / pageSide; };
    // `shelfFor` may have just opened a page, so the last one is looked up only after it.
    const Place place{pages_.back(),
                      {share(left), share(shelf.top), share(left + glyph.width), share(shelf.top + glyph.height)}};
    textures_.paint(place.texture, left, shelf.top, std::move(glyph));
    return place;
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.filled + width <= pageSide) return shelf;
    }
    if (shelves_.empty() || shelves_.back().top + shelves_.back().height + height > pageSide) {
        pages_.push_back(textures_.addCanvas(pageSide));
        // Replacing the list gives up whatever room was left on the page before.
        shelves_ = {{0, height}};
    } else {
        shelves_.push_back({shelves_.back().top + shelves_.back().height, height});
    }
    return shelves_.back();
}

void GlyphAtlas::clear() {
    for (const engine::TextureId page : pages_) {
        textures_.remove(page);
    }
    pages_.clear();
    shelves_.clear();
}

}  // namespace dunmarrow::desktop
