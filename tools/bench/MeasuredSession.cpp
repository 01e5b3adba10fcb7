/*
 * Starts the game from a fixed time and locale, with its short sounds loaded and its splash drawn
 * before the constructor returns. Later scripts go through follow, which collects their output in
 * one buffer that all sessions share.
 */
#include "bench/MeasuredSession.h"

#include <filesystem>

#include "host/desktop/services/Mixer.h"

namespace dunmarrow::bench {
namespace {

constexpr int splashFrames = 30;

drive::Settings fixedSettings() {
    drive::Settings settings;
    settings.time = 1'800'000'000;
    settings.locale = "en_US";
    return settings;
}

}  // namespace

// The base class takes printed_ before this class's own members exist, which works because it is
// static.
MeasuredSession::MeasuredSession(const std::string& preparation)
    : Session(fixedSettings(), printed_), mixer_(desktop::openMixer()) {
    loadEverySoundEffect();
    follow(preparation);
    launch();
    for (int count = 0; count < splashFrames; ++count) {
        step();
        drawFrame();
    }
}

std::string MeasuredSession::follow(const std::string& script) {
    // Drops what earlier scripts printed.
    printed_.str({});
    std::istringstream lines(script);
    runScript(lines, "script");
    return printed_.str();
}

/// The mixer keeps each effect that it has played. Tunes are streamed.
void MeasuredSession::loadEverySoundEffect() {
    constexpr float shortestTuneSeconds = 10;
    for (const auto& file : std::filesystem::directory_iterator(host().packageFolder() + "/sounds")) {
        if (mixer_->duration(file.path()) >= shortestTuneSeconds) continue;
        // Played only to be loaded, and stopped at once.
        mixer_->play(0, file.path(), false, 0);
        mixer_->stop(0);
    }
}

}  // namespace dunmarrow::bench
