/// What one box of the trade room holds.
#pragma once

#include <string>

#include "screens/menus/collection/EquipGachaContentInfo.h"

namespace dunmarrow {

struct GachaBox {
    std::string icon;
    std::string text;
    int item = -1;
    /// Given in place of an item that is at its maximum.
    int tickets = 0;
    bool isNew = false;

    rewardData reward() const {
        return {tickets > 0 ? GameConstant::REWARD_TYPE_TICKET : GameConstant::REWARD_TYPE_GACHA, item, tickets};
    }
};

/// Draws one box and grants what it holds.
GachaBox randomBox();

}  // namespace dunmarrow
