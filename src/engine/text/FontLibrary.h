/// Finds fonts by name and remembers how wide their letters are.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

class Fonts;

class FontLibrary {
public:
    explicit FontLibrary(Fonts& fonts) : fonts_(fonts) {}

    /// The font file that stands in for every name that is no file.
    void setFallbackFont(std::string file) { fallback_ = std::move(file); }
    std::optional<int> find(const std::string& name);
    /// In ems; nothing when the font lacks the letter.
    std::optional<float> advance(int font, char32_t letter);

private:
    std::optional<int> open(const std::string& file);

    Fonts& fonts_;
    std::string fallback_ = "fonts/en.otf";
    std::unordered_map<std::string, std::optional<int>> opened_;
    std::unordered_map<std::uint64_t, std::optional<float>> advances_;
};

FontLibrary& fontLibrary();

}  // namespace engine
