/// What the two screens behind the header's crown button share.
#pragma once

#include "game/stage/scene/GameScene.h"
#include "screens/menus/base/PairedMenuLayer.h"

namespace dunmarrow {

class CrownMenuLayer : public PairedMenuLayer<GameScene::CrownBtnMenuType> {
protected:
    void setup() override {
        BaseMenuLayer::setup();
        createHeaderTap({{"icon_achieve.png"}, {"quest/icon_quest.png"}});
    }
};

}  // namespace dunmarrow
