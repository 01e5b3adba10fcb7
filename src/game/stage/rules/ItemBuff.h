/// One effect of an item that the hero has stepped on, with all its rolls already made.
#pragma once

#include "game/state/GameConstant.h"

namespace dunmarrow {

struct ITEM_BUFF {
    GameConstant::BuffType kind;  ///< Not always the cell's own: a pot or wild grass yields other kinds.
    bool takesEffect = true;      ///< False when the shield, equipment or luck stopped it.
    bool avoided = false;         ///< A trap that missed.

    bool hits() const { return takesEffect && !avoided; }
    bool operator==(const ITEM_BUFF&) const = default;
};

constexpr bool isCoinGain(GameConstant::BuffType kind) {
    return kind >= GameConstant::BUFF_TYPE_MONEY_SMALL && kind <= GameConstant::BUFF_TYPE_MONEY_BIG;
}

constexpr bool isCoinLoss(GameConstant::BuffType kind) {
    return kind >= GameConstant::DEBUFF_TYPE_MONEY_SMALL && kind <= GameConstant::DEBUFF_TYPE_MONEY_BIG;
}

}  // namespace dunmarrow
