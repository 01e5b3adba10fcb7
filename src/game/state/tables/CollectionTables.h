/// The rules of everything that can be collected. A row's index is its enumerator.
#pragma once

#include <array>

#include "game/state/GameConstant.h"

namespace dunmarrow {

struct HERO_DATA {
    GameConstant::CharacterType type;
    GameConstant::GameRarity rarity;
    int baseAttack;
    int maxAtkLevel;
    int maxLevel;
};

struct SKILL_DATA {
    GameConstant::HeroSkill id;
    int basePrice;
    int maxLevel;
    bool paidInDiamonds;
};

struct EQUIP_DATA {
    GameConstant::HeroEquip id;
    GameConstant::GameRarity rarity;
    int maxCount;
    bool needsGacha;  ///< It is only found once its partner among the gacha items is owned.
};

struct GACHA_DATA {
    GameConstant::HeroGacha id;
    GameConstant::GameRarity rarity;
    int maxCount;
};

extern const std::array<HERO_DATA, GameConstant::CHARACTER_TYPE_TOTAL> totalHero;
extern const std::array<SKILL_DATA, GameConstant::SKILL_TOTAL> totalSkill;
extern const std::array<EQUIP_DATA, GameConstant::EQUIP_TOTAL> totalEquip;
extern const std::array<GACHA_DATA, GameConstant::GACHA_TOTAL> totalGacha;

// What each entry is called in the keys of the store. The last name is that of TOTAL.
extern const std::array<const char*, GameConstant::CHARACTER_TYPE_TOTAL + 1> GAME_HERO_NAME_KEY;
extern const std::array<const char*, GameConstant::SKILL_TOTAL + 1> USER_SKILL_NAME_KEY;
extern const std::array<const char*, GameConstant::EQUIP_TOTAL + 1> USER_EQUIP_NAME_KEY;
extern const std::array<const char*, GameConstant::GACHA_TOTAL + 1> USER_GACHA_NAME_KEY;

}  // namespace dunmarrow
