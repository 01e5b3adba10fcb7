/*
 * Fetches values from the store as text and parses them strictly, so that absent, malformed and
 * out-of-range input all end as an empty optional. The typed loads of the header lay their
 * fallbacks over these results.
 */
#include "game/state/saving/Stored.h"

#include <algorithm>
#include <charconv>

namespace dunmarrow::stored {

namespace {

constexpr std::int64_t latestTime = 100'000'000'000;
constexpr std::size_t maxDigits = std::size_t{4} * TrillionNumber::unitCount;

std::optional<std::int64_t> findNumber(const std::string& key, std::int64_t lowest, std::int64_t highest) {
    const std::string text = loadText(key);
    const char* end = text.data() + text.size();
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Parsing must reach the end of the text: "12abc" yields 12 but stops early and is refused.
    // Empty text fails as well.
    if (error != std::errc() || stop != end || number < lowest || number > highest) return std::nullopt;
    return number;
}

}  // namespace

std::string key(const char* prefix, int index) {
    return key(prefix, std::to_string(index).c_str());
}

std::string key(const char* prefix, const char* name) {
    return std::string(prefix) + "_[" + name + "]";
}

std::optional<int> findInt(const std::string& key, Range range) {
    // Narrowing to int loses nothing, because both limits are ints.
    return findNumber(key, range.lowest, range.highest);
}

std::optional<TrillionNumber> findBig(const std::string& key) {
    const std::string text = loadText(key);
    // Signs, points and spaces are refused, so "-5" gives nothing. The length is checked before a
    // TrillionNumber is built from the text.
    if (text.empty() || text.size() > maxDigits || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return TrillionNumber(text);
}

std::int64_t loadTime(const std::string& key, std::int64_t fallback) {
    return findNumber(key, 0, latestTime).value_or(fallback);
}

std::string loadText(const std::string& key) {
    return DataManager::getInstance()->loadData(key, "", true);
}

void countUp(const std::string& key) {
    // The loaded count is at most maxCount, so adding 1 cannot overflow an int. A damaged counter
    // starts again at 1.
    save(key, std::min(loadCount(key) + 1, maxCount));
}

}  // namespace dunmarrow::stored
