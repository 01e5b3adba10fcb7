#include <filesystem>

#include <gtest/gtest.h>

#include "drive/TemporaryFolder.h"
#include "host/desktop/services/Folders.h"
#include "host/desktop/services/Mixer.h"
#include "support/Eventually.h"
#include "support/Process.h"

namespace dunmarrow {
namespace {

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

}  // namespace
}  // namespace dunmarrow
