#include "scenes/map/WorldMapRoad.h"

#include <algorithm>

#include "framework/ui/Ui.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

/// The table gives the road's lower edge; this lifts a piece to its middle.
constexpr Vec2 toRoadMiddle{0, 4.5f};
constexpr int turnZ = 1;
constexpr int iconZ = 2;
constexpr float landmarkScale = 1.5f;

struct Corner {
    PanelPathDirection into;
    PanelPathDirection outOf;
    const char* picture;
};

constexpr Corner corners[] = {
    {MOVE_DOWN, MOVE_LEFT, "root_turn00"},  {MOVE_RIGHT, MOVE_TOP, "root_turn00"},
    {MOVE_DOWN, MOVE_RIGHT, "root_turn01"}, {MOVE_LEFT, MOVE_TOP, "root_turn01"},
    {MOVE_TOP, MOVE_LEFT, "root_turn02"},   {MOVE_RIGHT, MOVE_DOWN, "root_turn02"},
    {MOVE_TOP, MOVE_RIGHT, "root_turn03"},  {MOVE_LEFT, MOVE_DOWN, "root_turn03"},
};

/// The end that a line grows from, by PanelPathDirection.
constexpr Vec2 lineAnchors[] = {Anchor::Middle, Anchor::MiddleTop, Anchor::MiddleBottom, Anchor::MiddleRight,
                                Anchor::MiddleLeft};

bool isVertical(PanelPathDirection direction) {
    return direction == MOVE_DOWN || direction == MOVE_TOP;
}

std::string roadFrame(const char* picture, bool cleared) {
    return format("select/%s%s.png", picture, cleared ? "_clear" : "");
}

}  // namespace

void WorldMapRoad::createWalkRoutePath(int lastPoint) {
    createPoint(0);
    for (int point = 0; point < std::min(lastPoint, lastWorldMapPoint); ++point) {
        const bool cleared = point <= maxStage_;
        PanelPathDirection heading = PANEL_PATH_DIRECTION_INVALID;
        for (const RoadSegment& segment : WorldMapManager::getInstance()->getSegments(point)) {
            createTurn(std::exchange(heading, segment.direction), segment, cleared);
            createLine(segment, cleared);
        }
        createPoint(point + 1);
    }
}

void WorldMapRoad::playRouteLine(int point, std::function<void()> routeLineComplete) {
    const bool cleared = point < maxStage_;
    std::vector<ActionPtr> steps;
    PanelPathDirection heading = PANEL_PATH_DIRECTION_INVALID;
    for (const RoadSegment& segment : WorldMapManager::getInstance()->getSegments(point)) {
        steps.push_back(call([=, this] {
            createTurn(heading, segment, cleared);
            routeLineAnimationHandle(segment, cleared);
        }));
        steps.push_back(delay(segment.seconds));
        heading = segment.direction;
    }
    run(sequence(sequence(std::move(steps)), call([=, this] { createPoint(point + 1); }),
                 call(std::move(routeLineComplete))));
}

void WorldMapRoad::createPoint(int point) {
    auto* icon = placeSprite(roadFrame("icon_stage", point <= maxStage_), this, Anchor::Middle,
                             WorldMapManager::getInstance()->getPointPosition(point) + toRoadMiddle, iconZ);
    if (point == 0 || GameManager::getInstance()->checkBossStage(point)) icon->setScale(landmarkScale);
}

Sprite* WorldMapRoad::createLine(const RoadSegment& segment, bool cleared) {
    if (segment.direction == PANEL_PATH_DIRECTION_INVALID) return nullptr;

    const bool vertical = isVertical(segment.direction);
    const float length = segment.from.distance(segment.to);
    auto* line = placeSprite(roadFrame(vertical ? "root_updown" : "root_side", cleared), this,
                             lineAnchors[segment.direction], segment.from + toRoadMiddle);
    line->setScale(vertical ? 1 : length / line->getWidth(), vertical ? length / line->getHeight() : 1);
    return line;
}

void WorldMapRoad::createTurn(PanelPathDirection into, const RoadSegment& outOf, bool cleared) {
    for (const Corner& corner : corners) {
        if (corner.into == into && corner.outOf == outOf.direction) {
            placeSprite(roadFrame(corner.picture, cleared), this, Anchor::Middle, outOf.from + toRoadMiddle, turnZ);
        }
    }
}

void WorldMapRoad::routeLineAnimationHandle(const RoadSegment& segment, bool cleared) {
    Sprite* line = createLine(segment, cleared);
    if (!line) return;

    const bool vertical = isVertical(segment.direction);
    line->run(scaleTo(segment.seconds, line->getScaleX(), line->getScaleY()));
    line->setScale(vertical ? 1 : 0, vertical ? 0 : 1);
}

}  // namespace dunmarrow
