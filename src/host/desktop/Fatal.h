/// Why the program cannot run at all, worded as the one line that the player is shown before it ends.
#pragma once

#include <stdexcept>

namespace dunmarrow::desktop {

struct Fatal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace dunmarrow::desktop
