#include "engine/text/LineBreaker.h"

#include <numeric>

namespace engine {
namespace {

// を is only ever a particle, which stays with the word before it: often a name put into the text.
constexpr std::u32string_view neverFirst =
    U"、。，．！？：；）」』】〉》”’…ー～・ぁぃぅぇぉっゃゅょァィゥェォッャュョを％,.!?:;)%";
constexpr std::u32string_view neverLast = U"（「『【〈《“‘(+";

bool isIdeographic(char32_t letter) {
    return letter >= 0x2E80;
}

bool isFigure(char32_t letter) {
    return letter >= U'0' && letter <= U'9';
}

/// Whether a line may start at `text[at]`, where `at` is past the first letter.
bool mayBreakBetween(std::u32string_view text, std::size_t at) {
    const char32_t before = text[at - 1], after = text[at];
    if (isBlank(before)) return true;
    // A path breaks after a slash, even before a name that starts with a full stop, but a count such as 532/1000
    // stays whole.
    if (before == U'/') return at < 2 || !isFigure(text[at - 2]) || !isFigure(after);
    if (!mayStartLine(after) || neverLast.find(before) != neverLast.npos) return false;
    return isIdeographic(before) || isIdeographic(after);
}

}  // namespace

bool isBlank(char32_t letter) {
    return letter <= U' ' || letter == U'\u3000';
}

bool mayStartLine(char32_t letter) {
    return neverFirst.find(letter) == neverFirst.npos;
}

std::vector<Line> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth) {
    std::vector<Line> lines;
    std::size_t begin = 0, lastBreak = 0;
    float width = 0;
    const auto widthUpTo = [&](std::size_t end) {
        return std::accumulate(advances.begin() + begin, advances.begin() + end, 0.0f);
    };
    const auto endLine = [&](std::size_t end, std::size_t next, bool splitsWord) {
        lines.push_back({begin, end, widthUpTo(end), splitsWord});
        begin = lastBreak = next;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') {
            endLine(i, i + 1, false);
            width = 0;
            continue;
        }
        if (maxWidth > 0 && i > begin && !isBlank(text[i])) {
            if (mayBreakBetween(text, i)) lastBreak = i;
            if (width + advances[i] > maxWidth) {
                const bool splitsWord = lastBreak == begin;
                const std::size_t next = splitsWord ? i : lastBreak;
                std::size_t end = next;
                while (end > begin && isBlank(text[end - 1]))
                    --end;
                endLine(end, next, splitsWord);
                width = widthUpTo(i);
            }
        }
        width += advances[i];
    }
    endLine(text.size(), text.size(), false);
    return lines;
}

}  // namespace engine
