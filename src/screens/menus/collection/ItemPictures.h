/// The frame names of the icons of equipment, gacha items and upgrade tickets.
#pragma once

#include <array>
#include <string>

#include "game/state/GameConstant.h"

namespace dunmarrow {

extern const std::array<std::string, GameConstant::EQUIP_TOTAL> EQUIP_SPRITE_PATH;

std::string gachaSpritePath(int item);
std::string ticketSpritePath(int tickets);

}  // namespace dunmarrow
