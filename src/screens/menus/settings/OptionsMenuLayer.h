/// What the two screens behind the header's settings button share.
#pragma once

#include "game/stage/scene/GameScene.h"
#include "screens/menus/base/PairedMenuLayer.h"

namespace dunmarrow {

class OptionsMenuLayer : public PairedMenuLayer<GameScene::ConfigBtnMenuType> {
protected:
    void setup() override {
        BaseMenuLayer::setup();
        createHeaderTap({{"icon_config.png"}, {"icon_record.png"}});
    }
};

}  // namespace dunmarrow
