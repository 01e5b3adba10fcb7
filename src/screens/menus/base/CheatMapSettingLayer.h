/// An empty menu frame for debugging controls.
#pragma once

#include "framework/Game.h"
#include "framework/ui/Ui.h"

namespace dunmarrow {

class CheatMapSettingLayer : public Layer {
public:
    static CheatMapSettingLayer* create() { return makeAndSetUp<CheatMapSettingLayer>(); }
    void setup() { placeSprite("fixed_bg.png", this, Anchor::Middle, Game::SCREEN_CENTER); }
};

}  // namespace dunmarrow
