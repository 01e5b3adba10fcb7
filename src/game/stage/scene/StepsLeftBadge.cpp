#include "game/stage/scene/StepsLeftBadge.h"

#include <algorithm>

#include "engine/text/AtlasLabel.h"
#include "framework/ui/Ui.h"

namespace dunmarrow {

StepsLeftBadge::StepsLeftBadge() {
    setSpriteFrame("icon_walk_count.png");
    setAnchorPoint(Anchor::MiddleBottom);
    setVisible(false);
    count_ = place(makeDigits(0), this, Anchor::Middle, getContentSize().middle());
}

void StepsLeftBadge::showAt(Vec2 position, int stepsLeft, bool popsIn) {
    setPosition(position);
    setVisible(true);
    count_->setString(std::to_string(std::max(stepsLeft, 0)));
    if (!popsIn) return;
    // Not the usual pop-in, whose own "show" could come after a quick finger has lifted again.
    setScale(0);
    run(easeBackOut(scaleTo(popInSeconds, 1)));
}

void StepsLeftBadge::flashChange(int steps) {
    discard(flash_);
    if (steps == 0) return;
    flash_ = placeSprite(steps > 0 ? "number_walk_+2.png" : "number_walk_-2.png", this, Anchor::BottomLeft, {73, 77});
    flash_->setOpacity(0);
    flash_->run(sequence(spawn(fadeIn(0.1f), moveBy(0.2f, {0, 30})), fadeOut(0.1f), removeSelf()));
}

}  // namespace dunmarrow
