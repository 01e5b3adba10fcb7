/*
 * Opens fonts and measures letters through Fonts, keeping each answer in a map, failures included.
 * A missing file is therefore looked up once, and a missing glyph reported once per font.
 */
#include "engine/text/FontLibrary.h"

#include "engine/Engine.h"
#include "engine/core/Text.h"

namespace engine {

std::optional<int> FontLibrary::find(const std::string& name) {
    const auto font = open(name);
    return font ? font : open(fallback_);
}

std::optional<int> FontLibrary::open(const std::string& file) {
    const auto [entry, isNew] = opened_.try_emplace(file);
    if (isNew) {
        if (const auto path = files().find(file)) entry->second = fonts_.open(*path);
    }
    return entry->second;
}

std::optional<float> FontLibrary::advance(int font, char32_t letter) {
    // The font fills the upper 32 bits and the letter the lower, so no two pairs share a key.
    const auto [entry, isNew] = advances_.try_emplace(static_cast<std::uint64_t>(font) << 32 | letter);
    if (isNew) {
        entry->second = fonts_.advance(font, letter);
        if (!entry->second) Engine::get().host.system.reportMissing(ContentKind::Glyph, encodeUtf8({&letter, 1}));
    }
    return entry->second;
}

}  // namespace engine
