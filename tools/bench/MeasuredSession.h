/// A session that plays the same game in every run, and holds all in memory that the real program would.
#pragma once

#include <memory>
#include <sstream>

#include "drive/Session.h"

namespace dunmarrow::bench {

class MeasuredSession : public drive::Session {
public:
    /// Launches the game after the script `preparation`, and draws its splash, during which the sheets are read.
    explicit MeasuredSession(const std::string& preparation);

    /// Gives what the script printed.
    std::string follow(const std::string& script);
    void drawFrame() { host().screen().present(); }

private:
    void loadEverySoundEffect();

    static inline std::ostringstream printed_;
    std::unique_ptr<engine::AudioDevice> mixer_;
};

}  // namespace dunmarrow::bench
