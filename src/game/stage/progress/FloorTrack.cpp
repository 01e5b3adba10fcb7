/*
 * Draws the progress bar of a stage, on which the hero walks from right to left past one group of
 * monsters per floor. Positions are handled as distances from the start, and roadPoint() turns
 * them into coordinates. playHeroMoveTo() moves hero and bar together through setHeroDistance()
 * and switches the floor points on the way. Floors count from 1; point 0 is the start.
 */
#include "game/stage/progress/FloorTrack.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/Ui.h"
#include "game/stage/rules/Grid.h"

namespace dunmarrow {

namespace {

constexpr float roadLength = Grid::columns * Grid::cellSize;
constexpr float roadY = 46;
/// The gap that the hero keeps to the monsters ahead.
constexpr float standOff = 66;
constexpr int heroDepth = 1000;
constexpr int monsterDepth = 1001;

std::string monsterPicture(int count) {
    // Picture numbers are one below the count: 3 monsters use number 02. Both 1 and 0 use 00.
    return format("process_monster%02d.png", std::max(count - 1, 0));
}

}  // namespace

FloorTrack::FloorTrack(int floors, int monstersPerFloor)
    : floors_(floors),
      monstersPerFloor_(monstersPerFloor),
      floorLength_(std::floor(roadLength / static_cast<float>(floors))) {
    setSpriteFrame("frame_process.png");
    setCascadeOpacityEnabled(true);
    floorLabel_ = place(makeLabel("", 34), this, Anchor::BottomLeft, {getWidth() / 2 + 31, 131});
    // Anchored at its right end, so that scaling it in width makes it grow to the left, the way
    // the hero walks.
    bar_ = placeSprite("process_bar.png", this, Anchor::MiddleRight, roadPoint(1));
    bar_->setScaleY(2);
    hero_ = placeSprite("icon_process_hero.png", this, Anchor::Middle, {0, getHeight() / 2}, heroDepth);

    // The start goes in first, which makes the index of each later point equal to its floor.
    points_.push_back(placeSprite("process_stage_clear.png", this, Anchor::Middle, roadPoint(0)));
    for (int floor = 1; floor <= floors; ++floor)
        addFloor(floor);
    points_.front()->setScale(2);
    points_.back()->setScale(2);
}

void FloorTrack::addFloor(int floor) {
    const bool isGoal = floor == floors_;
    const Vec2 position = roadPoint(floorLength_ * static_cast<float>(floor));
    Sprite* point =
        placeSprite(isGoal ? "process_stage_normal.png" : "process_floor.png", this, Anchor::Middle, position);
    point->setCascadeOpacityEnabled(true);
    points_.push_back(point);
    monsters_.push_back(placeSprite(monsterPicture(monstersPerFloor_), this, Anchor::MiddleBottom,
                                    {position.x, isGoal ? 65 : 61}, monsterDepth));
}

void FloorTrack::setCurrentFloor(int floor, int monstersLeft) {
    floorLabel_->setString(format("%d / %d", floor, floors_));
    updateMonsterCount(floor, monstersLeft);
}

void FloorTrack::updateMonsterCount(int floor, int monstersLeft) {
    for (int other = 1; other <= floors_; ++other) {
        // Every other floor shows the full number, whether or not it has been passed.
        monstersOf(other)->setSpriteFrame(monsterPicture(other == floor ? monstersLeft : monstersPerFloor_));
    }
}

void FloorTrack::playHeroMoveTo(int floor, float seconds) {
    const float from = standingDistance(floor - 1);
    const float to = standingDistance(floor);
    // With floors 200 long, the way to floor 2 leads from 134 to 334 and passes the point of floor
    // 1 at 200.
    const float lastPoint = floorLength_ * static_cast<float>(floor - 1);
    setMonsterToFloor(floor);
    const auto walk = [=, this](float distance) {
        setHeroDistance(distance);
        // The point turns clear as the hero passes it. Where floors are shorter than standOff, he
        // stops before reaching it, and the comparison with the end of the walk switches it on
        // arrival.
        setPointToFloor(distance >= lastPoint || distance == to ? floor : floor - 1);
    };
    // Ends a walk still under way, which would otherwise go on moving the hero against this one.
    stopAllActions();
    // Sets the first position at once instead of a frame later. Without a duration it goes
    // straight to the end.
    walk(seconds > 0 ? from : to);
    if (seconds > 0) run(countFloat(seconds, from, to, walk));
}

void FloorTrack::setProcessBarToFloor(int point) {
    // Puts the hero right on the point, without the gap that standingDistance() keeps.
    setHeroDistance(floorLength_ * static_cast<float>(point));
}

void FloorTrack::setPointToFloor(int floor) {
    // Leaves out the start and the goal, which have pictures of their own.
    for (int point = 1; point < floors_; ++point) {
        pointOf(point)->setSpriteFrame(point < floor ? "process_floor_clear.png" : "process_floor.png");
    }
}

void FloorTrack::setMonsterToFloor(int floor) {
    for (int other = 1; other <= floors_; ++other)
        monstersOf(other)->setVisible(other >= floor);
}

float FloorTrack::standingDistance(int floor) const {
    // The gap could be longer than the way, as for floor 0, where the hero waits at the start
    // itself.
    return std::max(floorLength_ * static_cast<float>(floor) - standOff, 0.0f);
}

Vec2 FloorTrack::roadPoint(float distance) const {
    const float goal = (getWidth() - roadLength) / 2;
    return {goal + floorLength_ * static_cast<float>(floors_) - distance, roadY};
}

void FloorTrack::setHeroDistance(float distance) {
    // A bar 10 wide is scaled by 20 for a distance of 200, so its left end meets the hero.
    bar_->setScaleX(distance / bar_->getWidth());
    hero_->setPositionX(bar_->getPositionX() - distance);
}

}  // namespace dunmarrow
