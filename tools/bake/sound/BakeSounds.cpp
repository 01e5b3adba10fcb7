/*
 * Turns the scores into Ogg files and a JSON file that lists them. All scores are read first, then
 * rendered in parallel, and the list is added last.
 */
#include "sound/BakeSounds.h"

#include "core/Parallel.h"
#include "sound/Mixdown.h"

namespace bake {
namespace {

/// Part of every recipe: raise it when the same score comes out differently.
const std::string synthVersion = "synth 1\n";

std::string fileOf(const Score& score) {
    return "sounds/" + score.name + ".ogg";
}

// A comma goes before an entry unless it is the first, and without a matching score the result is
// [].
std::string listOf(const std::vector<Score>& scores, bool tunes) {
    std::string list;
    for (const Score& score : scores) {
        if (score.isTune != tunes) continue;
        list += list.empty() ? "\n" : ",\n";
        list += R"(  {"name": ")" + score.name + R"(", "file": ")" + fileOf(score) + "\"}";
    }
    return '[' + list + ']';
}

}  // namespace

void bakeSounds(const Path& content, Package& package) {
    const std::vector<Score> scores = readScores(findFiles(content / "sound", ".score"));
    forEachInParallel(scores, [&](const Score& score) {
        // The source also holds the lines of the instruments played, so changing one of them gives
        // a new recipe and a new rendering.
        const std::string recipe = synthVersion + score.source;
        package.add(fileOf(score), recipe,
                    [&] { return package.cached(recipe, [&] { return encodeVorbis(mixDown(score)); }); });
    });
    package.add("config/config_sound.json",
                "{\"BGM\": " + listOf(scores, true) + ",\n\"SFX\": " + listOf(scores, false) + "}\n");
}

}  // namespace bake
