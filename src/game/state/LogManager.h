/// Names the game's enumerators for diagnostics, and formats the decimals that the menus show.
#pragma once

#include <string>

#include "game/state/GameConstant.h"

namespace dunmarrow {

class LogManager {
public:
    static LogManager* getInstance();
    LogManager* init() { return this; }

    static std::string getSceneType(GameConstant::TotalGameScene scene);
    static std::string getBlockEventType(GameConstant::BlockEventType type);
    static std::string getBuffType(GameConstant::BuffType type);
    static std::string getFellowType(GameConstant::CharacterType type);
    static std::string getMonsterSizeType(GameConstant::MonsterSizeType size);
    static std::string getMonsterType(GameConstant::MonsterType type);
    /// The name that the player sees.
    static std::string getEquip(GameConstant::HeroEquip kind);
    static std::string getGacha(GameConstant::HeroGacha item);
    static std::string getAchievement(GameConstant::AchievementType type);
    static std::string getRarity(GameConstant::GameRarity rarity);
    static std::string getDirection(GameConstant::PanelPathDirection direction);

    /// Only numbers below ten keep their fraction: "2.5", but "2" and "12".
    static std::string decimalFloatString(float value, int decimals);
    /// The same with a percent sign.
    static std::string decimalString(float value, int decimals);
};

}  // namespace dunmarrow
