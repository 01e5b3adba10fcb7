/// What the buttons of the header and the footer have in common.
#pragma once

#include "framework/Prelude.h"

namespace dunmarrow {

class GameScene;

/// Passes a tap on to the stage that is running.
void tellStage(void (GameScene::*openMenu)());
/// The badge on a bar button's top right corner, hidden at first.
Sprite* addNoticeBadge(Button* button);

}  // namespace dunmarrow
