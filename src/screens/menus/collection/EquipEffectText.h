/// The line of figures that says what a piece of equipment does at present.
#pragma once

#include <string>

#include "game/state/GameConstant.h"

namespace dunmarrow {

/// With colour tags.
std::string equipEffectText(GameConstant::HeroEquip kind);

}  // namespace dunmarrow
