/// A banner above every scene, for what the program itself has to tell the player.
#pragma once

#include <string>

namespace dunmarrow::desktop {

/// Shows the text of a string key for some seconds. It takes no touch.
void showNotice(const std::string& key);

}  // namespace dunmarrow::desktop
