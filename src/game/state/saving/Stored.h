/// The saved game's values, typed and checked. Every load has a range, so that no damaged value reaches a table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/numbers/TrillionNumber.h"
#include "framework/storage/DataManager.h"

namespace dunmarrow::stored {

/// The ceiling of every counter. Two of them can be added without overflow.
inline constexpr int maxCount = 1'000'000'000;

struct Range {
    int lowest;
    int highest;
};

std::string key(const char* prefix, int index);
std::string key(const char* prefix, const char* name);

// Nothing for a value that is absent, damaged or out of range.
std::optional<int> findInt(const std::string& key, Range range);
std::optional<TrillionNumber> findBig(const std::string& key);

inline int loadInt(const std::string& key, int fallback, Range range) {
    return findInt(key, range).value_or(fallback);
}
inline int loadCount(const std::string& key, int highest = maxCount) {
    return loadInt(key, 0, {0, highest});
}
inline bool loadFlag(const std::string& key, bool fallback = false) {
    return loadInt(key, fallback, {0, 1}) != 0;
}
inline TrillionNumber loadBig(const std::string& key) {
    return findBig(key).value_or(0);
}
/// Seconds since 1970.
std::int64_t loadTime(const std::string& key, std::int64_t fallback);
std::string loadText(const std::string& key);

template <class T>
void save(const std::string& key, const T& value) {
    if constexpr (std::is_same_v<T, TrillionNumber>) {
        save(key, value.toString());
    } else if constexpr (std::is_enum_v<T>) {
        save(key, static_cast<int>(value));
    } else {
        DataManager::getInstance()->saveData(key, value, true);
    }
}

void countUp(const std::string& key);

}  // namespace dunmarrow::stored
