/*
 * Checks the packaged sounds as they decode, and the messages for scores that cannot be mixed. The
 * first test reads the real scores and measures the length, loudness, peak and ending of the sound
 * made from each. The second writes small faulty scores into a temporary folder and catches what
 * reading or mixing them throws.
 */
#include <cmath>

#include <vorbis/vorbisfile.h>

#include "core/Parallel.h"
#include "sound/Mixdown.h"
#include "tools/bake/Workshop.h"

namespace bake {
namespace {

using Sounds = Workshop;

/// The first channel, as a player's machine decodes it.
Samples decode(const Path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return {};
    Samples samples;
    float** channels = nullptr;
    while (const long count = ov_read_float(&file, &channels, 4096, nullptr)) {
        samples.insert(samples.end(), channels[0], channels[0] + count);
    }
    ov_clear(&file);
    return samples;
}

TEST_F(Sounds, EveryOneInThePackageIsEvenInLoudnessUnclippedAndSeamless) {
    const std::vector<Score> scores = readScores(findFiles(DUNMARROW_CONTENT "/sound", ".score"));
    ASSERT_FALSE(scores.empty());
    forEachInParallel(scores, [](const Score& score) {
        SCOPED_TRACE(score.name);
        const Samples samples = decode(DUNMARROW_PACKAGE "/sounds/" + score.name + ".ogg");
        // A file that does not open decodes to no samples and stops here, before the peak and the
        // ends are taken from an empty list. The assertion leaves only this call of the lambda.
        ASSERT_GT(samples.size(), (score.isTune ? 20 : 0.05) * sampleRate);
        // A tune of level 2 is due at -23 + 2 = -21 and passes from -22.5 to -19.5.
        EXPECT_NEAR(loudnessOf(samples, score.isTune), (score.isTune ? -23 : -18) + score.level, 1.5);

        const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
        EXPECT_LT(std::max(-*lowest, *highest), 0.9f);

        // A loop's last sample leads into its first; any other sound into silence.
        const float next = score.loopSeconds > 0 ? samples.front() : 0;
        EXPECT_LT(std::abs(samples.back() - next), 0.03f);
    });
}

TEST_F(Sounds, AFaultyScoreIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"play tuba: c4", "no instrument"},
        {"play pipe: h4", "no note"},
        {"play pipe loudness=2: c4", "no setting"},
        {"play pipe: c4 | d4 | e4", "do not fit"},
        {"tune air", "exists already"},
        {"tune jig tempo=0", "above 0"},
        {"play pipe hold=-1: c4", "no length"},
        {"effect hush", "hush is silent"},
    };
    for (const auto& [line, fault] : cases) {
        const Path file = content() / "air.score";
        writeFile(file, std::string("instrument pipe\ntune air\nchords: C | G\n") + line);
        EXPECT_THAT(faultOf([&] { mixDown(readScores({file}).back()); }),
                    AllOf(testing::HasSubstr("air.score:4"), testing::HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace bake
