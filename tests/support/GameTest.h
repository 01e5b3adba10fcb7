/// Fixtures that run the real engine with the real package and a fresh store, in the test's own process.
/// A test fails when the game asks for content that the package lacks.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "support/Transcript.h"

namespace dunmarrow {

/// In English, with seed 1, at noon UTC on Wednesday, 15 May 2024.
drive::Settings testSettings();

std::string withoutLastLineBreak(std::string text);

/// A session whose commands give back what they print.
class TestSession : private Transcript, public drive::Session {
public:
    explicit TestSession(const drive::Settings& settings = testSettings(), std::ostream* copy = nullptr)
        : Transcript(copy), Session(settings, stream()) {}

    /// Runs lines of driver commands and gives what they printed, less the last line break.
    std::string drive(const std::string& script);
};

/// The engine and its store stand, and the game waits for drive("launch").
class GameTest : public testing::Test {
protected:
    explicit GameTest(const drive::Settings& settings = testSettings()) : session(settings) {}
    void TearDown() override { session.objectToMissingContent(); }

    std::string drive(const std::string& script) { return session.drive(script); }

    TestSession session;
};

/// For a piece of the game on its own: the view, the sheets and the sounds are set up as a launch would, and an empty
/// scene is running. The driver's commands work on it.
class SceneTest : public GameTest {
protected:
    explicit SceneTest(const drive::Settings& settings = testSettings());

    engine::Scene* scene() const { return engine::director().getRunningScene(); }
    /// Adds `node` to the scene and hands it back.
    template <class T>
    T* show(T* node) {
        scene()->addChild(node);
        return node;
    }
    /// Makes `next` the running scene at once.
    void enter(engine::Scene* next);
};

}  // namespace dunmarrow
