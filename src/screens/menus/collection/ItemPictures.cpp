/*
 * Builds frame names from ids, with the equipment names made once at start-up and the others on
 * each call.
 */
#include "screens/menus/collection/ItemPictures.h"

#include "engine/core/Text.h"

namespace dunmarrow {
using namespace GameConstant;

const std::array<std::string, EQUIP_TOTAL> EQUIP_SPRITE_PATH = [] {
    std::array<std::string, EQUIP_TOTAL> names;
    for (int kind = 0; kind < EQUIP_TOTAL; ++kind) {
        // Equipment pictures are numbered from 1, so kind 0 is "shop/icon_equip_01.png".
        names[kind] = engine::format("shop/icon_equip_%02d.png", kind + 1);
    }
    // The map borrows the picture of the gacha item that unlocks it.
    names[BANDITRY_MAP] = gachaSpritePath(GACHA_UNLOCK_BANDITRY_MAP);
    return names;
}();

std::string gachaSpritePath(int item) {
    return engine::format("shop/icon_gacha_%02d.png", item);
}

std::string ticketSpritePath(int tickets) {
    return engine::format("shop/icon_gacha_ticket_%d.png", tickets);
}

}  // namespace dunmarrow
