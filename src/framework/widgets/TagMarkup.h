/// The colour markup of the game's texts: {tag="name"}...{/tag}. Tags do not nest.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dunmarrow {

/// Counted in code points of the text without its markup; `end` is one past the last.
struct TextTag {
    std::string name;
    int start = 0;
    int end = 0;

    bool operator==(const TextTag&) const = default;
};

struct TaggedText {
    /// "ERROR" when a tag is left open.
    std::string text;
    std::vector<TextTag> tags;
    bool wellFormed = true;
};

/// Nothing when the markup is not UTF-8.
std::optional<TaggedText> parseTagMarkup(const std::string& markup);

}  // namespace dunmarrow
