/// Which pictures the player can see.
#pragma once

#include <string>

#include "support/GameTest.h"

namespace dunmarrow {

/// The visible sprites that show the frame of this name, less its ".png".
inline int countShown(const std::string& picture) {
    return static_cast<int>(drive::shownSprites(picture + ".png").size());
}

}  // namespace dunmarrow
