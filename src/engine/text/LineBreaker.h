/// Breaks a text into lines, by the rules of English, Chinese and Japanese.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

struct Line {
    /// Letter indices; `end` is one past the last letter that shows.
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    /// The line ends inside a word that was too long for it.
    bool splitsWord = false;
};

bool isBlank(char32_t letter);
/// False for a mark that closes or draws out, a small kana or the particle を: each belongs to the letter before.
bool mayStartLine(char32_t letter);

/// `advances` holds each letter's width. A `maxWidth` of 0 breaks at newlines only.
std::vector<Line> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth);

}  // namespace engine
