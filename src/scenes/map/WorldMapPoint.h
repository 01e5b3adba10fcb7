/// The world map's road: where each stage lies and how the way winds on to the next.
#pragma once

#include <array>
#include <vector>

#include "framework/Prelude.h"
#include "game/state/GameConstant.h"

namespace dunmarrow {

struct WorldMapMoveAction {
    GameConstant::PanelPathDirection direction;
    int distance;
};

/// Point 0 is the start and point n the stage numbered n, so the hero stands on point s before stage index s.
struct WorldMapPoint {
    int number;
    Vec2 position;
    /// After these legs the road runs straight to the next point, with which they leave it in line.
    std::vector<WorldMapMoveAction> moveActions;
};

inline constexpr int lastWorldMapPoint = 81;
extern const std::array<WorldMapPoint, lastWorldMapPoint + 1> totalWorldMapPoint;

}  // namespace dunmarrow
