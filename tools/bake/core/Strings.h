/// Taking short texts apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string_view trim(std::string_view text);

/// The trimmed, non-empty pieces between separators. A separator inside (...) or {...} does not count.
std::vector<std::string> split(std::string_view text, char separator = ' ');

std::optional<double> parseNumber(std::string_view text);

/// Throws unless the whole text is a number.
double toNumber(std::string_view text);

/// At most four decimals, without trailing zeros.
std::string toText(double number);

}  // namespace bake
