/// One data folder on which the game is started again and again. The game's managers last as long as their process,
/// so each life is a child process. Use it from a plain TEST, before any session of the test's own.
#pragma once

#include <functional>
#include <string>

#include "support/GameTest.h"

namespace dunmarrow {

class Device {
public:
    Device();

    /// One life, which ends cleanly or by `kill`; its first failed expectation ends it too, and fails the test.
    /// Gives all that its commands printed and that it wrote to `out()`, less the last line break.
    std::string live(const std::function<void(TestSession&)>& life);
    std::string drive(const std::string& script);
    /// Whether the last life ended by `kill`.
    bool wasKilled() const { return killed_; }

    /// For the next life. The clock moves on by an hour after each.
    drive::Settings settings = testSettings();

private:
    drive::TemporaryFolder folder_;
    bool killed_ = false;
};

}  // namespace dunmarrow
