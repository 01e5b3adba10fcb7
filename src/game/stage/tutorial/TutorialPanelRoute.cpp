/*
 * Holds the player's drawing to the lesson's route and lets a hand demonstrate that route. A
 * release on the route's last tile can start the walk; any other cleans the drawing. The hand
 * lights tile after tile through movingLoop, which sets fingerGuideRepeat_ at the end; update then
 * watches the idle time and starts the hand again. The numbers in lesson_.route serve both as
 * indexes into blocks_ and as block tags, so the two must agree.
 */
#include <algorithm>

#include "framework/ui/Ui.h"
#include "game/stage/board/Block.h"
#include "game/stage/board/PanelClippingLayer.h"
#include "game/stage/tutorial/TutorialPanel.h"
#include "game/state/GameManager.h"
#include "platform/CommonFunction.h"

namespace dunmarrow {

namespace {

constexpr int handDepth = 10000;
constexpr float handSeconds = 0.2f;  ///< For each of its moves and fades.
constexpr int idleSecondsBeforeReplay = 3;

Vec2 fingertipOn(const Block& block) {
    return block.getPosition() + block.getContentSize().middle();
}

}  // namespace

// ---- The player's finger

void TutorialPanel::onTouchBegan(Vec2 touch) {
    resetFingerGuideTime();
    if (isBusy() || std::ssize(route_) >= game_->getFinalRouteMaxStep()) return;
    if (checkOnHeroPoint(convertToNodeSpace(touch))) beginRoute(true);
}

void TutorialPanel::onTouchMoved(Vec2 touch) {
    resetFingerGuideTime();
    Block* block = blockAt(convertToNodeSpace(touch));
    if (isBusy() || !block) return;

    if (isDrawingRoute()) {
        dragRouteTo(block);
    } else if (block == heroBlock()) {
        // A finger that came down elsewhere can still begin a route by sliding onto the hero.
        beginRoute(false);
    }
}

void TutorialPanel::onTouchEnded(Vec2 touch) {
    if (!isDrawingRoute()) return;

    if (getRouteLastBlockTag() == lesson_.route.back() && releaseStartsWalk(convertToNodeSpace(touch))) {
        discard(guideHand_);
        unlightCells();
        battleFlowDidStart();
        startRoute();
    } else {
        cleanRoute();
    }
    endDrawing(false);
}

bool TutorialPanel::canExtendRouteTo(const Block& block) const {
    // Only membership in the lesson's route is tested here, not the order of its tiles; which step
    // may follow which is left to Panel.
    return std::ranges::count(lesson_.route, block.getTag()) != 0 && Panel::canExtendRouteTo(block);
}

// ---- The hand that shows the way

float TutorialPanel::guideFingerStartMoving() {
    // The route must hold at least one tile.
    Block* start = blocks_[lesson_.route.front()];
    discard(guideHand_);
    guideHand_ = placeSprite("tutorial/obj_hand.png", this, Anchor::MiddleTop, fingertipOn(*start), handDepth);
    lightCell(start);

    // The first time, it taps on the hero to show where a route begins.
    const bool taps = lesson_.step == 1;
    const ActionPtr tap = sequence(moveBy(handSeconds, {0, -10}), moveBy(handSeconds, {0, 10}));
    guideHand_->setOpacity(0);
    guideHand_->run(sequence(fadeIn(handSeconds), taps ? repeat(tap, 3) : nullptr,
                             after(taps ? 0.5f : 0.3f, [this] { movingLoop(1); })));
    // Without taps, 0.5 is the fade-in of 0.2 and the wait of 0.3, so a route of five tiles gives
    // 4 * 0.2 + 0.5 = 1.3 s. The closing fade-out is not counted.
    return static_cast<float>(lesson_.route.size() - 1) * handSeconds + (taps ? 1.7f : 0.5f);
}

// Starts at index 1, as the first tile is already lit. Each call moves the hand by one tile, and
// the end of that move makes the next call.
void TutorialPanel::movingLoop(int index) {
    if (index < std::ssize(lesson_.route)) {
        Block* block = blocks_[lesson_.route[index]];
        guideHand_->run(sequence(moveTo(handSeconds, fingertipOn(*block)), call([=, this] {
                                     lightCell(block);
                                     movingLoop(index + 1);
                                 })));
        return;
    }
    guideHand_->run(sequence(after(handSeconds, [this] { unlightCells(); }), fadeOut(handSeconds)));
    fingerGuideRepeat_ = true;
}

void TutorialPanel::lightCell(Block* block) {
    guideSpotlight_->addFingerBlock(block);
    guideSpotlight_->show();
}

void TutorialPanel::unlightCells() {
    guideSpotlight_->clearFingerBlock();
    guideSpotlight_->hide(false);
}

void TutorialPanel::update(float seconds) {
    Panel::update(seconds);
    if (isBusy()) fingerGuideRepeat_ = false;
    // While no replay is due, the clock is set to now on each update, so the idle time counts from
    // the end of the demonstration.
    fingerGuideRepeat_ ? fingerUpdate() : resetFingerGuideTime();
}

void TutorialPanel::fingerUpdate() {
    if (fingerGudieRemain() > 0) return;
    // Cleared first, or the next update would start the hand again; movingLoop sets it once the
    // hand has arrived.
    fingerGuideRepeat_ = false;
    guideFingerStartMoving();
}

void TutorialPanel::resetFingerGuideTime() {
    lastTouchTime_ = bridge().getCurrentTime();
}

int TutorialPanel::fingerGudieRemain() const {
    const std::int64_t idle = bridge().getCurrentTime() - lastTouchTime_;
    // An idle time of 1 leaves 2, and 3 or more leaves 0. A negative one, after the clock was set
    // back, also gives 0, so the hand does not wait for the clock to catch up.
    return idle < 0 || idle > idleSecondsBeforeReplay ? 0 : idleSecondsBeforeReplay - static_cast<int>(idle);
}

}  // namespace dunmarrow
