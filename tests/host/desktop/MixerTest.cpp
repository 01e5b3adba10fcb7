#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <sstream>

#include <gtest/gtest.h>

#include "drive/TemporaryFolder.h"
#include "host/desktop/services/Folders.h"
#include "host/desktop/services/Mixer.h"
#include "host/desktop/services/VorbisFile.h"
#include "support/Eventually.h"
#include "support/Process.h"

namespace dunmarrow {
namespace {

/// The Ogg stream's check sum of a page whose own check sum is zeroed.
std::uint32_t oggChecksum(std::string_view page) {
    std::uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= std::uint32_t{static_cast<std::uint8_t>(byte)} << 24;
        for (int bit = 0; bit < 8; ++bit) {
            sum = sum << 1 ^ (sum & 0x80000000u ? 0x04C11DB7u : 0);
        }
    }
    return sum;
}

// Where a page's fields are in its header, which its segments' lengths follow.
constexpr std::size_t flags = 5, granule = 6, number = 18, checkSum = 22, segmentCount = 26, header = 27;

/// The pages of an Ogg file, as they are, in their order.
std::vector<std::string> pagesOf(const std::string& ogg) {
    std::vector<std::string> pages;
    for (std::size_t at = 0; at < ogg.size(); at += pages.back().size()) {
        const auto segments = static_cast<std::uint8_t>(ogg.at(at + segmentCount));
        std::size_t length = header + segments;
        for (std::size_t segment = 0; segment < segments; ++segment) {
            length += static_cast<std::uint8_t>(ogg.at(at + header + segment));
        }
        pages.push_back(ogg.substr(at, length));
    }
    return pages;
}

/// The samples of each channel up to the end of the page.
std::int64_t endOf(const std::string& page) {
    std::int64_t samples = 0;
    for (int byte = 7; byte >= 0; --byte) {
        samples = samples << 8 | static_cast<std::uint8_t>(page.at(granule + byte));
    }
    return samples;
}

/// The headers' pages are the ones before the first sample.
bool isHeader(const std::string& page) {
    return endOf(page) == 0;
}

/// The same Vorbis file with its sound played that many times over, as a damaged or harmful file could be: each page
/// keeps its own sample count, so that the file still claims the length of one.
std::string withSoundRepeated(const std::string& ogg, int times) {
    constexpr char lastPage = 4;
    std::vector<std::string> pages, sound;
    for (std::string& page : pagesOf(ogg)) {
        (isHeader(page) ? pages : sound).push_back(std::move(page));
    }
    for (int time = 0; time < times; ++time) {
        pages.insert(pages.end(), sound.begin(), sound.end());
    }

    std::string repeated;
    for (std::uint32_t index = 0; index < pages.size(); ++index) {
        std::string& page = pages[index];
        const auto put = [&page](std::size_t at, std::uint32_t value) {
            for (int byte = 0; byte < 4; ++byte) {
                page[at + byte] = static_cast<char>(value >> 8 * byte);
            }
        };
        page[flags] = static_cast<char>(index + 1 == pages.size() ? page[flags] | lastPage : page[flags] & ~lastPage);
        put(number, index);
        put(checkSum, 0);
        put(checkSum, oggChecksum(page));
        repeated += page;
    }
    return repeated;
}

/// All that a file decodes to, in bytes: none for a file that is no sound.
int decodedBytes(const std::string& path) {
    const auto file = desktop::VorbisFile::open(path);
    if (!file) return 0;
    std::array<char, 4096> decoded;
    int bytes = 0;
    while (const int count = file->read(decoded)) {
        bytes += count;
    }
    return bytes;
}

TEST(Vorbis, ASoundThatLostAPageReadsOnPastTheGap) {
    const std::string sound = desktop::findPackage() + "/sounds/hero_moving.ogg";
    std::vector<std::string> pages = pagesOf(readFile(sound));
    // The sound's second page, so that some of it comes before the gap and some after.
    const auto lost = std::ranges::find_if_not(pages, isHeader) + 1;
    ASSERT_LT(lost + 1, pages.end()) << "too short a sound";
    // 16 bits for each channel.
    const int bytesPerSample = 2 * desktop::VorbisFile::open(sound)->channels();
    const int lostBytes = static_cast<int>(endOf(*lost) - endOf(*(lost - 1))) * bytesPerSample;
    pages.erase(lost);

    const drive::TemporaryFolder folder;
    const std::string gap = folder / "gap.ogg";
    writeFile(gap, std::accumulate(pages.begin(), pages.end(), std::string()));
    // The decoder may also drop the half block that overlaps the gap.
    EXPECT_NEAR(decodedBytes(gap), decodedBytes(sound) - lostBytes, 1024 * bytesPerSample);
}

/// The bytes that this thread has read so far, from files of any kind.
std::uint64_t bytesReadByThisThread() {
    std::istringstream figures(readFile("/proc/thread-self/io"));
    std::string name;
    std::uint64_t bytes = 0;
    while (figures >> name >> bytes && name != "rchar:") {
    }
    return bytes;
}

/// SDL's disk driver is a sound card that writes to a file.
class Speaker : public testing::Test {
protected:
    Speaker() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        mixer = desktop::openMixer();
    }

    /// Lets that much sound go by, and tells whether any of it was more than silence.
    bool hearsAnythingIn(float seconds) {
        constexpr float bytesPerSecond = 44100 * 4;
        const auto start = std::filesystem::file_size(recording_);
        EXPECT_TRUE(
            eventually([&] { return std::filesystem::file_size(recording_) > start + seconds * bytesPerSecond; }));
        return readFile(recording_).find_first_not_of('\0', start) != std::string::npos;
    }

    bool heardAtAll() const { return readFile(recording_).find_first_not_of('\0') != std::string::npos; }

    bool fallsSilent() {
        hearsAnythingIn(0.2f);
        return !hearsAnythingIn(length);
    }

    /// A file of the test's own.
    std::string written(const std::string& name, const std::string& bytes) const {
        writeFile(folder_ / name, bytes);
        return folder_ / name;
    }

private:
    drive::TemporaryFolder folder_;
    std::string recording_ = folder_ / "recording";

protected:
    const std::string sound = desktop::findPackage() + "/sounds/hero_moving.ogg";
    std::unique_ptr<engine::AudioDevice> mixer;
    float length = 0;
};

TEST_F(Speaker, AnEffectEndsByItselfAndALoopOnlyWhenTold) {
    length = mixer->duration(sound).value();
    EXPECT_FALSE(mixer->duration(desktop::findPackage() + "/artworks/black.png"));

    mixer->play(1, sound, false, 1);
    EXPECT_TRUE(eventually([this] { return heardAtAll(); }));
    hearsAnythingIn(length);
    EXPECT_TRUE(fallsSilent());

    mixer->play(2, sound, true, 1);
    hearsAnythingIn(2 * length);
    mixer->stop(1);
    EXPECT_FALSE(fallsSilent());
    mixer->setVolume(2, 0);
    EXPECT_TRUE(fallsSilent());
    mixer->setVolume(2, 1);
    mixer->setPaused(2, true);
    mixer->rewind(2);
    EXPECT_TRUE(fallsSilent());
    mixer->setPaused(2, false);
    EXPECT_FALSE(fallsSilent());
    mixer->stop(2);
    EXPECT_TRUE(fallsSilent());
}

TEST_F(Speaker, AnEffectLongerThanAnyOfOursIsRefusedThoughItsFileClaimsLess) {
    length = mixer->duration(sound).value();
    const auto lasting = [&](const std::string& name, float seconds) {
        return written(name, withSoundRepeated(readFile(sound), static_cast<int>(std::ceil(seconds / length))));
    };
    const std::string endless = lasting("endless.ogg", 3 * desktop::longestEffectSeconds);
    EXPECT_NEAR(mixer->duration(endless).value(), length, 0.01);
    // The effect is decoded as it starts, on the thread that plays it.
    const auto bytesReadPlaying = [&](const std::string& path) {
        const std::uint64_t before = bytesReadByThisThread();
        mixer->play(1, path, false, 1);
        return bytesReadByThisThread() - before;
    };

    const std::uint64_t readOfEndless = bytesReadPlaying(endless);
    EXPECT_FALSE(hearsAnythingIn(0.5f));
    mixer->play(2, lasting("long.ogg", desktop::longestEffectSeconds / 2), false, 1);
    EXPECT_TRUE(eventually([this] { return heardAtAll(); }));
    // Its decoding stopped where one that lasts just that long ends, give or take a play of the sound.
    const std::string longest = lasting("longest.ogg", desktop::longestEffectSeconds);
    const std::uint64_t readOfLongest = bytesReadPlaying(longest), onePlay = readFile(sound).size();
    EXPECT_NEAR(readOfEndless, readOfLongest, onePlay) << "bytes read of " << std::filesystem::file_size(endless);
    // Read on this thread, or both readings would be nothing: all of it, but for the play that passes the limit.
    EXPECT_GE(readOfLongest + onePlay, std::filesystem::file_size(longest));
}

}  // namespace
}  // namespace dunmarrow
