/*
 * Puts the road together from sprites, either at once or piece by piece as timed actions. Both
 * ways take their segments from WorldMapManager and share the same helpers: a corner piece where
 * the direction changes, a line stretched to the segment's length and an icon at the point that is
 * reached. The timed way uses the seconds of the segments that the hero walks, so it keeps his
 * pace.
 */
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

constexpr const char* ROOT_TURN_PATH[] = {"select/root_turn00.png", "select/root_turn01.png", "select/root_turn02.png",
                                          "select/root_turn03.png"};
constexpr const char* ROOT_TURN_CLEAR_PATH[] = {"select/root_turn00_clear.png", "select/root_turn01_clear.png",
                                                "select/root_turn02_clear.png", "select/root_turn03_clear.png"};

// A bend and the piece that shows it. The piece is an index into both lists of pictures above, so
// these must keep the same order.
struct Corner {
    PanelPathDirection into;
    PanelPathDirection outOf;
    int piece;
};

// Every piece stands here twice, as a bend can be walked from either end: down then left is the
// same bend as right then up. Straight runs and PANEL_PATH_DIRECTION_INVALID are absent and so get
// no piece.
constexpr Corner corners[] = {
    {MOVE_DOWN, MOVE_LEFT, 0}, {MOVE_RIGHT, MOVE_TOP, 0},  {MOVE_DOWN, MOVE_RIGHT, 1}, {MOVE_LEFT, MOVE_TOP, 1},
    {MOVE_TOP, MOVE_LEFT, 2},  {MOVE_RIGHT, MOVE_DOWN, 2}, {MOVE_TOP, MOVE_RIGHT, 3},  {MOVE_LEFT, MOVE_DOWN, 3},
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
        // Starts afresh at every point, so a turn on the point itself gets no corner piece.
        PanelPathDirection heading = PANEL_PATH_DIRECTION_INVALID;
        for (const RoadSegment& segment : WorldMapManager::getInstance()->getSegments(point)) {
            lastPointHandle(std::exchange(heading, segment.direction), segment, cleared);
            createLine(segment, cleared);
        }
        createPoint(point + 1);
    }
}

void WorldMapRoad::playRouteLine(int point, std::function<void()> onComplete) {
    const bool cleared = point < maxStage_;
    std::vector<ActionPtr> steps;
    PanelPathDirection heading = PANEL_PATH_DIRECTION_INVALID;
    for (const RoadSegment& segment : WorldMapManager::getInstance()->getSegments(point)) {
        steps.push_back(call([=, this] {
            lastPointHandle(heading, segment, cleared);
            routeLineAnimationHandle(segment, cleared);
        }));
        // As long as the line takes to grow, so the next piece starts when this one has arrived.
        steps.push_back(delay(segment.seconds));
        // Set only after the step above has copied the old value, since the corner needs the
        // direction that led into it.
        heading = segment.direction;
    }
    run(sequence(sequence(std::move(steps)), call([=, this] { createPoint(point + 1); }), call(std::move(onComplete))));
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
    // Stretched along its run and left as thick as the picture: 90 units with a picture 30 wide
    // give a scale of 3.
    line->setScale(vertical ? 1 : length / line->getWidth(), vertical ? length / line->getHeight() : 1);
    return line;
}

void WorldMapRoad::lastPointHandle(PanelPathDirection into, const RoadSegment& outOf, bool cleared) {
    for (const Corner& corner : corners) {
        if (corner.into == into && corner.outOf == outOf.direction) {
            placeSprite((cleared ? ROOT_TURN_CLEAR_PATH : ROOT_TURN_PATH)[corner.piece], this, Anchor::Middle,
                        outOf.from + toRoadMiddle, turnZ);
        }
    }
}

void WorldMapRoad::routeLineAnimationHandle(const RoadSegment& segment, bool cleared) {
    Sprite* line = createLine(segment, cleared);
    if (!line) return;

    const bool vertical = isVertical(segment.direction);
    // The full scale is read here as the goal, so the line may be flattened only afterwards.
    line->run(scaleTo(segment.seconds, line->getScaleX(), line->getScaleY()));
    line->setScale(vertical ? 1 : 0, vertical ? 0 : 1);
}

}  // namespace dunmarrow
