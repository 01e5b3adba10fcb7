/// The bonus room of the bunny, who looks up fellows in her register and sends them ahead to the stage.
#pragma once

#include "screens/results/bonus/BaseBonusLayer.h"

namespace dunmarrow {

class BunnyRoomLayer : public BaseBonusLayer {
public:
    static BunnyRoomLayer* create();
    BunnyRoomLayer();

private:
    ActionPtr acceptAnimation() override;
    void bunnyRead();
    static void stopBunnyReadSound();
};

}  // namespace dunmarrow
