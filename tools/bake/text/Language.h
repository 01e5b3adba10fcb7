/// One of the game's languages, and what it is called in the sources and in the package.
#pragma once

#include <array>

namespace bake {

struct Language {
    const char* code;
    const char* sheetFolder;
    unsigned faceIndex;  ///< Its regional face within a Noto CJK collection.
};

inline constexpr std::array<Language, 4> languages{{
    {"en", "plist_en", 0},
    {"ja", "plist", 0},
    {"zh", "plist_zh", 3},
    {"sh", "plist_ch", 2},
}};

inline constexpr const Language& english = languages[0];

}  // namespace bake
