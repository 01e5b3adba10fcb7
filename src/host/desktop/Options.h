/// What the command line says to the game, and to the tools that run it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace CLI {
class App;
}

namespace dunmarrow::desktop {

struct Options {
    /// Empty for the usual place.
    std::string dataFolder;
    /// The screen that the game lays itself out for, in pixels.
    engine::Size screen{640, 1136};
};

/// Reads the command line into `options`; `addMore` declares a program's further options. A result is the status to
/// end with: help or the version was printed, or a line on what is wrong.
std::optional<int> readCommandLine(int argc, char** argv, const std::string& name, const std::string& summary,
                                   Options& options, const std::function<void(CLI::App&)>& addMore = {});

}  // namespace dunmarrow::desktop
