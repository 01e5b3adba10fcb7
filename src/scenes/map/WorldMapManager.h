/// The geometry of the world map's road, and the hero's way of walking it.
#pragma once

#include <vector>

#include "scenes/map/WorldMapPoint.h"

namespace dunmarrow {

/// One straight piece of road. It may have no length, and then has no direction and takes no time.
struct RoadSegment {
    Vec2 from;
    Vec2 to;
    GameConstant::PanelPathDirection direction;
    float seconds;
};

class WorldMapManager {
public:
    static WorldMapManager* getInstance();

    /// How far right of the table's positions the road lies on this screen.
    void setMargin_percent(float margin) { margin_ = margin; }
    /// With the margin. A number off the road gives the nearer end.
    Vec2 getPointPosition(int point) const;
    /// The way from `point` to the next one, with the margin; empty at the road's end.
    std::vector<RoadSegment> getSegments(int point) const;

    static GameConstant::PanelPathDirection getdirection(Vec2 from, Vec2 to);
    /// The seconds that it takes to walk or draw a segment.
    static float getMoveSpeed(Vec2 from, Vec2 to);
    /// How far the legs 0 to `count` of a point lead.
    static Vec2 getNextPoint(int index, int count);
    /// Replaces all of the sprite's actions by the hero's walk in that direction.
    static void playDirection(Sprite* sprite, GameConstant::PanelPathDirection direction);

private:
    float margin_ = 0;
};

}  // namespace dunmarrow
