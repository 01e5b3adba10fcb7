/*
 * Turns marked-up text into plain text and a list of tag ranges in one pass from front to back. It
 * decodes to code points first, so that a letter of several bytes counts as one in the ranges.
 */
#include "framework/widgets/TagMarkup.h"

#include "engine/core/Text.h"

namespace dunmarrow {
namespace {

constexpr std::u32string_view opening = U"{tag=\"";
constexpr std::u32string_view nameEnd = U"\"}";
constexpr std::u32string_view closing = U"{/tag}";

/// Takes what comes before the marker, and the marker itself, off the front of `rest`.
std::optional<std::u32string_view> takeUpTo(std::u32string_view& rest, std::u32string_view marker) {
    // A missing marker leaves `rest` whole, so the text after the last tag is still there for the
    // end.
    const std::size_t at = rest.find(marker);
    if (at == std::u32string_view::npos) return std::nullopt;
    const std::u32string_view taken = rest.substr(0, at);
    rest.remove_prefix(at + marker.size());
    return taken;
}

}  // namespace

std::optional<TaggedText> parseTagMarkup(const std::string& markup) {
    const auto letters = engine::decodeUtf8(markup);
    if (!letters) return std::nullopt;

    std::u32string_view rest = *letters;
    std::u32string shown;
    std::vector<TextTag> tags;
    while (const auto plain = takeUpTo(rest, opening)) {
        const auto name = takeUpTo(rest, nameEnd);
        const auto tagged = takeUpTo(rest, closing);
        if (!name || !tagged) return TaggedText{"ERROR", tags, false};

        // For ab{tag="x"}cd{/tag}e the first append gives size 2 and the second 4, so x covers 2
        // to 4; the e is added after the loop.
        const auto start = static_cast<int>(shown.append(*plain).size());
        const auto end = static_cast<int>(shown.append(*tagged).size());
        tags.push_back({engine::encodeUtf8(*name), start, end});
    }
    return TaggedText{engine::encodeUtf8(shown.append(rest)), tags};
}

}  // namespace dunmarrow
