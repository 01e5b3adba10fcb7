/*
 * Runs each life of the game in a forked child and learns how it went from what the child leaves
 * behind: its exit status, a transcript and an end mark in the device's folder. The settings live
 * in the parent, so the clock moves on there between lives.
 */
#include "support/Device.h"

#include <filesystem>
#include <fstream>

#include "support/Process.h"

namespace dunmarrow {
namespace {

/// A child cannot hand its failures to the parent, and a `kill` after one would hide it.
class ExitOnFailure : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        // std::_Exit flushes nothing, so output still in a buffer would be lost.
        std::fflush(nullptr);
        if (result.failed()) std::_Exit(EXIT_FAILURE);
    }
};

}  // namespace

Device::Device() {
    settings.dataFolder = folder_ / "data";
    settings.ownsProcess = true;
}

std::string Device::live(const std::function<void(TestSession&)>& life) {
    constexpr int secondsBetweenLives = 3600;
    const std::string transcript = folder_ / "transcript";
    const std::string endMark = folder_ / "ended";

    Process child([&] {
        testing::UnitTest::GetInstance()->listeners().Append(new ExitOnFailure);
        try {
            std::ofstream printed(transcript);
            TestSession session(settings, &printed);
            life(session);
            session.objectToMissingContent();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        // A life ended by `kill` never gets here, and the missing mark tells it from a clean end,
        // as both must exit with 0.
        std::ofstream{endMark};
    });
    EXPECT_EQ(child.wait(), 0) << "a life of the game failed";

    // remove gives false when there is no mark, and otherwise clears it for the next life.
    killed_ = !std::filesystem::remove(endMark);
    settings.time += secondsBetweenLives;
    return withoutLastLineBreak(readFile(transcript));
}

std::string Device::drive(const std::string& script) {
    return live([&script](TestSession& session) { session.drive(script); });
}

}  // namespace dunmarrow
