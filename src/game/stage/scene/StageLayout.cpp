#include "game/stage/scene/StageLayout.h"

#include <cmath>

#include "framework/Game.h"

namespace dunmarrow::StageLayout {

float headerLine() {
    return Game::SCREEN_SAFE_TOP - headerHeight;
}

float footerLine() {
    return Game::SCREEN_SAFE_BOTTOM + footerLift;
}

Vec2 playAreaCentre() {
    const float top = headerLine();
    const float bottom = footerLine() + footerHeight;
    return {Game::SCREEN_CENTER.x, std::trunc(top + bottom) / 2};
}

}  // namespace dunmarrow::StageLayout
