/*
 * Forwards a button's tap to the running scene and puts hidden badges on buttons.
 */
#include "game/stage/bars/BarButton.h"

#include "engine/scene/Director.h"
#include "framework/ui/Ui.h"
#include "game/stage/scene/GameScene.h"

namespace dunmarrow {

void tellStage(void (GameScene::*openMenu)()) {
    // The cast gives null for another kind of scene, or none, and the tap is dropped.
    if (auto* stage = dynamic_cast<GameScene*>(director().getRunningScene())) (stage->*openMenu)();
}

Sprite* addNoticeBadge(Button* button) {
    const Vec2 corner = button->getContentSize().at(Anchor::TopRight);
    Sprite* badge = placeSprite("icon_notice.png", button, Anchor::TopRight, corner + Vec2{-14, 4});
    badge->setVisible(false);
    return badge;
}

}  // namespace dunmarrow
