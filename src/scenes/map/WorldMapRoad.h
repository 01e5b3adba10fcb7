/// Draws the road on the world map: lines, corner pieces and an icon for each stage.
#pragma once

#include <functional>

#include "scenes/map/WorldMapManager.h"

namespace dunmarrow {

class WorldMapRoad : public Node {
public:
    /// Points up to `maxStage` and the road between them are drawn as cleared.
    explicit WorldMapRoad(int maxStage) : maxStage_(maxStage) {}

    /// Draws the road from the start to `lastPoint` at once.
    void createWalkRoutePath(int lastPoint);
    /// Draws the road from `point` to the next one at walking pace.
    void playRouteLine(int point, std::function<void()> onComplete);

private:
    void createPoint(int point);
    /// Null for a segment without length.
    Sprite* createLine(const RoadSegment& segment, bool cleared);
    /// Puts a corner piece where `outOf` begins, unless the road runs straight on.
    void lastPointHandle(GameConstant::PanelPathDirection into, const RoadSegment& outOf, bool cleared);
    void routeLineAnimationHandle(const RoadSegment& segment, bool cleared);

    int maxStage_;
};

}  // namespace dunmarrow
