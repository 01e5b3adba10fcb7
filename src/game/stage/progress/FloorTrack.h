/// The picture of a stage's floors: a road from right to left with a point and the monsters of each floor on it, and
/// the hero on his way. Floors count from 1; point 0 is the start.
#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace dunmarrow {

class FloorTrack : public Sprite {
public:
    FloorTrack(int floors, int monstersPerFloor);

    void setCurrentFloor(int floor, int monstersLeft);
    /// Stands the hero on a point, at the end of the bar.
    void setProcessBarToFloor(int point);
    /// Marks the floors before this one as cleared.
    void setPointToFloor(int floor);
    /// Hides the monsters of the floors before this one.
    void setMonsterToFloor(int floor);
    /// Walks the hero up to the monsters of a floor from those of the floor before.
    void playHeroMoveTo(int floor, float seconds);
    Sprite* pointOf(int floor) const { return points_[floor]; }
    Sprite* monstersOf(int floor) const { return monsters_[floor - 1]; }

private:
    void addFloor(int floor);
    void updateMonsterCount(int floor, int monstersLeft);
    /// How far from the start the hero stands when he faces a floor's monsters.
    float standingDistance(int floor) const;
    Vec2 roadPoint(float distance) const;
    void setHeroDistance(float distance);

    const int floors_;
    const int monstersPerFloor_;
    const float floorLength_;
    Label* floorLabel_;
    Sprite* bar_;
    Sprite* hero_;
    std::vector<Sprite*> points_;
    std::vector<Sprite*> monsters_;
};

}  // namespace dunmarrow
