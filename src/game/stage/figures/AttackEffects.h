/// How each class's attack sounds and looks.
#pragma once

#include <array>

#include "game/state/GameConstant.h"

namespace dunmarrow {

/// The sound of each class's attack.
inline constexpr std::array<const char*, GameConstant::CHARACTER_TYPE_TOTAL> SOUND_CHAR_ATTACK_SFX{
    "char_00", "char_01", "char_02", "char_03", "char_04", "char_05", "char_06", "char_07",
    "char_08", "char_09", "char_10", "char_11", "char_12", "char_13", "char_14"};

/// The number of frames in each class's attack effect.
inline constexpr std::array<int, GameConstant::CHARACTER_TYPE_TOTAL> CHAR_ATTK_EFFECT_FRAME{5,  6, 9,  8, 6,  8,  11, 8,
                                                                                            14, 6, 13, 9, 10, 11, 11};

}  // namespace dunmarrow
