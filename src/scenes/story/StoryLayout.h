/// The depths, marks and poses that the story's sources share.
#pragma once

#include "framework/Game.h"

namespace dunmarrow::story {

inline constexpr int backgroundZ = 1;
inline constexpr int castZ = 2000;
inline constexpr int heroZ = 2010;
inline constexpr int propZ = 2011;
inline constexpr int maskZ = 10000;
/// The text, the cover and the flash, in this order.
inline constexpr int overlayZ = 10001;
inline constexpr int captionZ = 10002;
inline constexpr int effectZ = 10003;
inline constexpr int resultZ = 10050;
inline constexpr int tapZ = 20000;
inline constexpr int entryCoverZ = 30000;

/// A point given in fractions of the screen, and then raised by so many units.
inline Vec2 mark(double across, double up, float raised = 0) {
    return {static_cast<float>(Game::SCREEN_SIZE.x * across), static_cast<float>(Game::SCREEN_SIZE.y * up) + raised};
}

inline Vec2 roomCenter() {
    return mark(0.5, 0.6);
}

/// Where hero and demon meet in a fight.
inline Vec2 stagePoint() {
    return mark(0.5, 0.55);
}

/// Where the king's visitors come from, behind the lower mask.
inline Vec2 doorway() {
    return mark(0.5, 0.3, -20);
}

inline Vec2 beforeThrone() {
    return mark(0.5, 0.6, -20);
}

inline constexpr const char* kingRoom = "story/bg_king.png";
inline constexpr const char* demonRoom = "story/bg_demon.png";
inline constexpr const char* kingAtEase = "story/king.png";
inline constexpr const char* soldierStanding = "story/opening/soldier.png";
inline constexpr const char* demonStanding = "story/demon_front.png";
inline constexpr const char* heroStanding = "char/00_back.png";
inline constexpr const char* heroOnGuard = "story/hero_back_sword.png";
inline constexpr const char* heroAttacking = "story/hero_back_attack.png";
inline constexpr const char* heroCasting = "story/hero_throw.png";

/// The story's own poses of the hero have less room on their left than his standing one.
inline constexpr float poseIndent = 24;

}  // namespace dunmarrow::story
