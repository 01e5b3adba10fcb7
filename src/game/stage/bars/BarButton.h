/// What the buttons of the header and the footer have in common.
#pragma once

#include <string>

#include "framework/Prelude.h"

namespace dunmarrow {

class GameScene;

/// A button of the frames stem + "_off.png" and "_on.png" that opens a menu of the running stage.
Button* makeBarButton(const std::string& stem, void (GameScene::*openMenu)());
/// The badge on a bar button's top right corner, hidden at first.
Sprite* addNoticeBadge(Button* button);

}  // namespace dunmarrow
