/// Font files, and their glyphs rendered into an atlas at the window's real resolution.
#pragma once

#include <map>
#include <vector>

#include "engine/host/Host.h"
#include "host/desktop/graphics/GlyphAtlas.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace dunmarrow::desktop {

class FreeTypeFonts : public engine::Fonts {
public:
    explicit FreeTypeFonts(Textures& textures);
    FreeTypeFonts(const FreeTypeFonts&) = delete;
    ~FreeTypeFonts() override;

    /// Empties the atlas when the resolution has changed or it has grown crowded.
    void beginFrame(float pixelsPerUnit);

    std::optional<engine::FontId> open(const std::string& path) override;
    std::optional<float> advance(engine::FontId font, char32_t letter) override;
    engine::GlyphImage render(const engine::GlyphRequest& request) override;
    unsigned generation() const override { return generation_; }

private:
    engine::GlyphImage renderAnew(const engine::GlyphRequest& request);

    /// Owns the faces.
    FT_LibraryRec_* library_ = nullptr;
    std::vector<FT_FaceRec_*> faces_;
    GlyphAtlas atlas_;
    std::map<engine::GlyphRequest, engine::GlyphImage> rendered_;
    float pixelsPerUnit_ = 1;
    unsigned generation_ = 0;
};

}  // namespace dunmarrow::desktop
