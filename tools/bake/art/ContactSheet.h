/// Ways for an artist to look at frames without starting the game.
#pragma once

#include "core/Files.h"

namespace bake {

struct ContactSheetOptions {
    std::vector<std::string> subjects;  ///< Beginnings of frame names, or names of source files.
    double zoom = 1;
    std::string backdrop = "stone-";
    std::string language = "en";  ///< Or "all".
    int width = 1400;
};

/// A PNG of the chosen frames, each on a patch of its own size above its name.
std::string drawContactSheet(const Path& content, const ContactSheetOptions& options);

/// The first of the chosen frames as plain SVG.
std::string exportFrame(const Path& content, const ContactSheetOptions& options);

}  // namespace bake
