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
/// False for a closing mark, a small kana or a particle, which belong to the letter before them.
bool mayStartLine(char32_t letter);

/// `advances` holds each letter's width. A `maxWidth` of 0 breaks at newlines only.
std::vector<Line> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth);

}  // namespace engine
