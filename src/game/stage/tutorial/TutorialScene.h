#pragma once

#include "game/stage/scene/GameScene.h"

namespace dunmarrow {

/// The scene of the four scripted turns in which a new player learns the game.
class TutorialScene : public GameScene {
public:
    static TutorialScene* create();
};

}  // namespace dunmarrow
