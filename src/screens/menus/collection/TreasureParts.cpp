/*
 * Supplies marks, box animations and the row of keys to treasure screens. The actions are returned
 * for the caller to run, while a new mark starts bobbing at once. The key row reads its state from
 * `GameManager` when built and again at each `refresh`.
 */
#include "screens/menus/collection/TreasureParts.h"

#include "game/state/GameManager.h"

namespace dunmarrow {
namespace {

Sprite* placeNewMark(Node* icon, Vec2 anchor, Vec2 position) {
    Sprite* mark = placeSprite("icon_new.png", icon, anchor, position);
    mark->run(bobAction(0.3f, -10));
    return mark;
}

// With 3 slots and 1 key, slot 0 holds a key, slots 1 and 2 are empty, and slot 3 onwards is
// locked.
const char* keyPicture(int slot) {
    const GameManager* game = GameManager::getInstance();
    if (slot >= game->getTreasurekeySlot()) return "shop/icon_key_lock.png";
    return slot < game->getTreasureKey() ? "shop/icon_key_have.png" : "shop/icon_key_nohave.png";
}

}  // namespace

Sprite* addNewMark(Node* icon) {
    return placeNewMark(icon, Anchor::TopRight, icon->getContentSize().at(Anchor::TopRight) + Vec2{6, 9});
}

Sprite* addNewMarkBelow(Node* icon) {
    return placeNewMark(icon, Anchor::BottomLeft, Vec2{-6, -2});
}

Sprite* addNewMarkAbove(Node* icon) {
    return placeNewMark(icon, Anchor::BottomLeft, icon->getContentSize().at(Anchor::MiddleTop));
}

ActionPtr rattleAction(int longestPause) {
    const int seconds = randomBelow(longestPause);
    // Whole seconds and tenths are drawn apart: for a `longestPause` of 3, the draws 2 and 7 give
    // 2.7 seconds, and 2.9 is the longest. The moves add up to zero, so the box ends where it
    // began.
    const int tenths = randomBelow(10);
    return sequence(delay(static_cast<float>(seconds * 10 + tenths) / 10), moveBy(0.05f, {-5, 0}),
                    moveBy(0.05f, {5, 0}), moveBy(0.03f, {-3, 0}), moveBy(0.03f, {3, 0}));
}

Sprite* addBoxLight(Node* box, float y) {
    Sprite* light = placeSprite("effect/box_effect_00.png", box, Anchor::MiddleBottom, {box->getWidth() / 2, y});
    light->setVisible(false);
    return light;
}

ActionPtr burstAction() {
    // The instant fade-in undoes the fade-out of an earlier run, so the same light can burst
    // again.
    return sequence(fadeIn(0), showSelf(), animate(frameNames("effect/box_effect_%02d.png", 0, 4), 0.1f), fadeOut(1.5f),
                    hideSelf());
}

TreasureKeyRow::TreasureKeyRow() {
    for (int slot = 0; slot < GameManager::maxTreasureKeys; ++slot) {
        const Sprite* key =
            slots_.emplace_back(placeSprite(keyPicture(slot), this, Anchor::BottomLeft, {getWidth(), 0}));
        // The width so far is where the next key goes: keys 40 wide stand at 0, 40 and 80.
        setContentSize({getWidth() + key->getWidth(), key->getHeight()});
    }
}

void TreasureKeyRow::refresh() {
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
        slots_[slot]->setSpriteFrame(keyPicture(slot));
    }
}

}  // namespace dunmarrow
