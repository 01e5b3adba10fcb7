/*
 * Swaps the loaded sprite frames for those of the given language, plus one sheet that is the same
 * for all.
 */
#include "scenes/launch/SpriteSheets.h"

#include "engine/services/Device.h"
#include "framework/Prelude.h"

namespace dunmarrow {
namespace {

constexpr int gameSheetCount = 9;

const char* sheetFolder(int language) {
    switch (language) {
        case LanguageEnglish: return "plist_en";
        case LanguageTraditionalChinese: return "plist_zh";
        case LanguageSimplifiedChinese: return "plist_ch";
        // LanguageJapanese lands here too, as does any unknown value.
        default: return "plist";
    }
}

}  // namespace

void loadSpriteSheets(int language) {
    // Clearing first keeps frames of the previous language from lingering under the same names.
    pictures().removeAllFrames();
    pictures().purge();
    for (int sheet = 0; sheet < gameSheetCount; ++sheet) {
        pictures().addSheet(format("%s/Game-%d.plist", sheetFolder(language), sheet));
    }
    pictures().addSheet("plist/Clipping-0.plist");
}

}  // namespace dunmarrow
