/*
 * Cuts texts into pieces and converts between texts and numbers. Text that is no number, and
 * results too large or not finite, end the bake with an Error.
 */
#include "core/Strings.h"

#include <charconv>
#include <cmath>

#include "core/Error.h"

namespace bake {

// The result points into the given text and must not outlive it.
std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Separators inside brackets do not count, and empty pieces are dropped: "a, f(b, c), , d" gives
// "a", "f(b, c)" and "d" at commas.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    int depth = 0;
    // Runs one step past the end to close the last piece.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || (text[at] == separator && depth == 0)) {
            if (const auto piece = trim(text.substr(start, at - start)); !piece.empty()) pieces.emplace_back(piece);
            start = at + 1;
        } else if (text[at] == '(' || text[at] == '{') {
            ++depth;
        } else if (text[at] == ')' || text[at] == '}') {
            --depth;
        }
    }
    return pieces;
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "3px" is refused, as is an empty text.
    if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

double toNumber(std::string_view text) {
    if (const auto number = parseNumber(text)) return *number;
    throw Error("\"" + std::string(text) + "\" is not a number");
}

std::string toText(double number) {
    // Written as a negation so that NaN fails too.
    if (!(std::abs(number) < 1e15)) throw Error("a calculation gives no finite number");
    // Four decimals are kept: a third becomes "0.3333".
    const double rounded = std::round(number * 1e4) / 1e4 + 0.0;  // Adding zero turns -0 into 0.
    char digits[40];
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

}  // namespace bake
