/// The bonus room of the king, who goes to his treasury and has coins strewn over the stage.
#pragma once

#include "screens/results/bonus/BaseBonusLayer.h"

namespace dunmarrow {

class KingRoomLayer : public BaseBonusLayer {
public:
    static KingRoomLayer* create();
    KingRoomLayer();

private:
    ActionPtr acceptAnimation() override;
    void kingStartMove();
    void kingLeave();
};

}  // namespace dunmarrow
