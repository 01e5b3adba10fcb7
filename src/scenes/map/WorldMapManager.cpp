/*
 * Turns the table of road points into positions on this screen and into timed, straight segments,
 * from which the road is drawn and along which the hero walks. The table holds only the legs, so
 * getSegments() adds them up and closes the gap to the next point itself. The margin belongs to
 * the one shared instance and has to be set before positions are asked for.
 */
#include "scenes/map/WorldMapManager.h"

#include <algorithm>

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr float secondsPerUnit = 0.01f;
constexpr float shortestMoveSeconds = 0.1f;
constexpr float walkFrameSeconds = 0.2f;

struct Heading {
    Vec2 step;
    const char* walkFrames;
};

/// By PanelPathDirection.
constexpr Heading headings[] = {
    {{0, 0}, nullptr},
    {{0, -1}, "char/00_front_%02d.png"},
    {{0, 1}, "char/00_back_%02d.png"},
    {{-1, 0}, "char/00_left_%02d.png"},
    {{1, 0}, "char/00_right_%02d.png"},
};

}  // namespace

WorldMapManager* WorldMapManager::getInstance() {
    static WorldMapManager instance;
    return &instance;
}

Vec2 WorldMapManager::getPointPosition(int point) const {
    return totalWorldMapPoint[std::clamp(point, 0, lastWorldMapPoint)].position + Vec2{margin_, 0};
}

std::vector<RoadSegment> WorldMapManager::getSegments(int point) const {
    std::vector<RoadSegment> segments;
    if (point < 0 || point >= lastWorldMapPoint) return segments;

    const Vec2 start = getPointPosition(point);
    const int legCount = static_cast<int>(totalWorldMapPoint[point].moveActions.size());
    // Runs once more than there are legs: the last segment leads from their end to the next point,
    // so two legs give three segments.
    for (int leg = 0; leg <= legCount; ++leg) {
        const Vec2 from = start + getNextPoint(point, leg - 1);
        const Vec2 to = leg < legCount ? start + getNextPoint(point, leg) : getPointPosition(point + 1);
        segments.push_back({from, to, getdirection(from, to), getMoveSpeed(from, to)});
    }
    return segments;
}

PanelPathDirection WorldMapManager::getdirection(Vec2 from, Vec2 to) {
    // The comparison is exact and x goes first, so the slightest sideways offset makes a piece
    // count as horizontal.
    if (to.x != from.x) return to.x > from.x ? MOVE_RIGHT : MOVE_LEFT;
    if (to.y != from.y) return to.y > from.y ? MOVE_TOP : MOVE_DOWN;
    return PANEL_PATH_DIRECTION_INVALID;
}

float WorldMapManager::getMoveSpeed(Vec2 from, Vec2 to) {
    // 250 units take 2.5 seconds, while 4 units are raised from 0.04 to 0.1.
    return from == to ? 0 : std::max(from.distance(to) * secondsPerUnit, shortestMoveSeconds);
}

Vec2 WorldMapManager::getNextPoint(int index, int count) {
    Vec2 offset;
    for (const WorldMapMoveAction& leg : totalWorldMapPoint[index].moveActions) {
        // The old value is tested, so a count of -1 adds nothing and 0 adds the first leg.
        if (count-- < 0) break;
        offset += headings[leg.direction].step * static_cast<float>(leg.distance);
    }
    return offset;
}

void WorldMapManager::playDirection(Sprite* sprite, PanelPathDirection direction) {
    // This would end a move as well, so a caller has to start the move afterwards.
    sprite->stopAllActions();
    if (const char* frames = headings[direction].walkFrames) {
        sprite->run(repeatForever(animate(frameNames(frames, 0, 2), walkFrameSeconds)));
    }
}

}  // namespace dunmarrow
