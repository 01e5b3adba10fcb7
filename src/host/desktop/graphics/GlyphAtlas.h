/// Packs glyphs onto textures, in shelves, and opens another page when one is full.
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "host/desktop/graphics/Image.h"

namespace dunmarrow::desktop {

class Textures;

class GlyphAtlas {
public:
    struct Place {
        engine::TextureId texture;
        engine::TextureArea area;
    };

    explicit GlyphAtlas(Textures& textures) : textures_(textures) {}

    /// Nothing for a glyph that is larger than a page.
    std::optional<Place> add(Image glyph);
    /// So many pages are in use that texts are spread over them and batch badly.
    bool isCrowded() const { return pages_.size() > comfortablePages; }
    void clear();

private:
    static constexpr std::size_t comfortablePages = 3;

    struct Shelf {
        int top;
        int height;
        int filled = 0;
    };

    Shelf& shelfFor(int width, int height);

    Textures& textures_;
    std::vector<engine::TextureId> pages_;
    /// Those of the last page.
    std::vector<Shelf> shelves_;
};

}  // namespace dunmarrow::desktop
