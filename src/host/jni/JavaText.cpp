/*
 * Converts by way of whole code points: the engine handles UTF-8, and the code here splits letters
 * from 0x10000 up into two UTF-16 units and joins them again.
 */
#include "host/jni/JavaText.h"

#include <vector>

#include "engine/core/Text.h"

namespace dunmarrow::jni {
namespace {

constexpr char32_t firstPaired = 0x10000;
constexpr char32_t highHalf = 0xD800;
constexpr char32_t lowHalf = 0xDC00;
constexpr char32_t halfRange = 0x400;
constexpr char32_t replacement = 0xFFFD;

bool isHalf(char32_t unit, char32_t kind) {
    return unit >= kind && unit < kind + halfRange;
}

}  // namespace

jstring toJava(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    for (const char32_t letter : engine::decodeUtf8(text).value_or(U"")) {
        if (letter < firstPaired) {
            units.push_back(letter);
        } else {
            // 0x1F600 lies 0xF600 past the base: 0x3D whole ranges give 0xD83D, the rest of 0x200
            // gives 0xDE00. The rest needs no subtraction, as 0x10000 is a multiple of 0x400.
            units.push_back(highHalf + (letter - firstPaired) / halfRange);
            units.push_back(lowHalf + letter % halfRange);
        }
    }
    return units.empty() ? env->NewStringUTF("") : env->NewString(units.data(), units.size());
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, units.size(), units.data());

    std::u32string letters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (isHalf(unit, highHalf) && i + 1 < units.size() && isHalf(units[i + 1], lowHalf)) {
            // `++i` takes the second half along, so the loop does not meet it again.
            letters.push_back(firstPaired + (unit - highHalf) * halfRange + (units[++i] - lowHalf));
        } else {
            // A half without its partner is no letter.
            letters += isHalf(unit, highHalf) || isHalf(unit, lowHalf) ? replacement : unit;
        }
    }
    return engine::encodeUtf8(letters);
}

}  // namespace dunmarrow::jni
