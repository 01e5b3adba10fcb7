/*
 * Shows a party member and plays its animations. Moves across the board run on the node itself,
 * while its child image_ carries the pose and the walk cycle, so stopAction() freezes the picture
 * without stopping such a move. The way the figure walks is kept in direction_, which lets
 * resetDirection() resume the cycle after an interruption.
 */
#include "game/stage/figures/Character.h"

#include "framework/ui/Ui.h"
#include "game/stage/board/BoardDepth.h"
#include "game/stage/board/PanelAnimationManager.h"
#include "game/state/GameManager.h"
#include "screens/menus/collection/ItemPictures.h"

namespace dunmarrow {

using namespace GameConstant;

namespace {

constexpr float hopHeight = 30;
constexpr float hopSeconds = 0.3f;
constexpr float landingSeconds = 0.1f;

// Ends hopHeight above the start, so a hop has to be followed by land(), or the figure stays 30
// units up.
ActionPtr hopUp() {
    return jumpBy(hopSeconds, {0, hopHeight}, hopHeight, 1);
}

ActionPtr land(float seconds) {
    return moveBy(seconds, {0, -hopHeight});
}

}  // namespace

Character::Character(int cell, CharacterType type) : type_(type), cell_(cell), baseAttack_(totalHero[type].baseAttack) {
    setImg();
}

// Type 3 in the pose "back" gives "char/03_back.png".
std::string Character::poseFrame(CharacterType type, const char* pose) {
    return format("char/%02d_%s.png", type, pose);
}

void Character::setImg() {
    image_ = placeSprite(poseFrame(type_, "front"), this, Anchor::MiddleBottom, footOffset);

    equipEffect_ = Sprite::fromFrame("effect/shield_00.png");
    place(equipEffect_, image_, Anchor::Middle, {image_->getWidth() / 2, equipEffect_->getHeight() / 2 + 21});
    equipEffect_->setVisible(false);
}

void Character::showPose(const char* pose) {
    image_->setSpriteFrame(poseFrame(type_, pose));
}

ActionPtr Character::poseAction(const char* pose) {
    return call([this, pose] { showPose(pose); });
}

void Character::stopAction() {
    image_->stopAllActions();
}

void Character::resetImg() {
    stopAction();
    showPose("front");
    direction_ = PANEL_PATH_DIRECTION_INVALID;
}

void Character::setDamaged() {
    stopAction();
    showPose("dead");
}

void Character::changeDirection(PanelPathDirection direction) {
    // After a pause or a trap the direction may be the same, but the legs have stopped.
    const bool walking = image_->getNumberOfRunningActions() > 0;
    if (direction == direction_ && walking) return;

    direction_ = direction;
    runWalkCycle(direction);
}

// After a game over the walk cycle is only stopped, not restarted.
void Character::resetDirection() {
    runWalkCycle(GameManager::getInstance()->isGameOvered() ? PANEL_PATH_DIRECTION_INVALID : direction_);
}

// An invalid direction only stops the cycle and leaves the last frame showing.
void Character::runWalkCycle(PanelPathDirection direction) {
    stopAction();
    const auto* animations = PanelAnimationManager::getInstance();
    switch (direction) {
        case MOVE_DOWN: return image_->run(repeatForever(animations->getmyWalkDown(type_)));
        case MOVE_TOP: return image_->run(repeatForever(animations->getmyWalkup(type_)));
        case MOVE_LEFT: return image_->run(repeatForever(animations->getmyWalkLeft(type_)));
        case MOVE_RIGHT: return image_->run(repeatForever(animations->getmyWalkRight(type_)));
        default: return;
    }
}

// Keeps direction_, so that resetDirection() can go on the same way.
void Character::pauseMove() {
    stopAction();
    switch (direction_) {
        case MOVE_DOWN: return showPose("front");
        case MOVE_TOP: return showPose("back");
        case MOVE_LEFT: return showPose("left");
        case MOVE_RIGHT: return showPose("right");
        default: return;
    }
}

void Character::playGiveUp() {
    runWalkCycle(MOVE_DOWN);
}

// Returns only the wind-up, after which the attack pose appears. The moves of 10 up and twice 5
// down cancel out.
float Character::playAttack() {
    constexpr float windUp = 0.3f;
    stopAction();
    image_->run(sequence(easeBackIn(moveBy(windUp, {0, 10})), poseAction("attack"), moveBy(0.15f, {0, -5}),
                         moveBy(0, {0, -5})));
    return windUp;
}

float Character::playJump() {
    stopAction();
    showPose("attack");
    run(sequence(hopUp(), poseAction("front"), land(landingSeconds)));
    return hopSeconds + landingSeconds;
}

// Returns 0 and shows nothing for other equipment. Opacity and scale are set anew, as the last run
// faded the icon out.
float Character::playTriggerEquip(HeroEquip equip) {
    if (equip != SHIELD_BOOK && equip != MONSTER_LOCK_PASTOR && equip != SWORD) return 0;

    equipEffect_->setSpriteFrame(EQUIP_SPRITE_PATH[equip]);
    equipEffect_->setVisible(true);
    equipEffect_->setOpacity(255);
    equipEffect_->setScale(0);
    if (equip == SWORD) image_->run(sequence(hopUp(), poseAction("attack"), land(0)));
    return equip == SHIELD_BOOK ? playShieldBook() : raiseEquipIcon();
}

/// The book rises over the figure's head, and then the shield closes around it.
float Character::playShieldBook() {
    constexpr float bookSeconds = 0.6f;
    const ActionPtr shield = PanelAnimationManager::getInstance()->getAnimate_shieldBook();
    // The offsets 50 - 50 + 20 - 20 add up to 0, so the icon is back in place for the next use.
    // The scale returns to 1 before the shield's frames play.
    equipEffect_->run(sequence(spawn(moveBy(bookSeconds / 2, {0, 50}), scaleTo(bookSeconds / 2, 0.8f)),
                               delay(bookSeconds / 2), scaleTo(0, 1), moveBy(0, {0, -50}),
                               spawn(moveBy(shield->getDuration(), {0, 20}), shield), fadeOut(0.2f), hideSelf(),
                               moveBy(0, {0, -20})));
    return bookSeconds + shield->getDuration();
}

float Character::raiseEquipIcon() {
    // The icon is up after 0.3 + 0.3 seconds; the rest of the 1.2 second sequence plays on while
    // the caller continues.
    constexpr float raisedAfter = 0.6f;
    equipEffect_->run(sequence(delay(0.3f), spawn(moveBy(0.3f, {0, 62}), scaleTo(0.3f, 1.2f)), scaleTo(0.1f, 0.8f),
                               delay(0.3f), fadeOut(0.2f), scaleTo(0, 1), moveBy(0, {0, -62}), hideSelf()));
    return raisedAfter;
}

float Character::playHeroJumpPreventDamage() {
    return jumpWithEquip(SHIELD_BOOK, landingSeconds);
}

float Character::playHeroJumpSetTrap() {
    return jumpWithEquip(MONSTER_LOCK_PASTOR, 0);
}

float Character::jumpWithEquip(HeroEquip equip, float landingTime) {
    stopAction();
    showPose("attack");
    // Also ends actions of the node itself, which stopAction() does not reach.
    stopAllActions();
    const float airborne = playTriggerEquip(equip);
    // The figure hangs in the air as long as the equipment animation asks: 0.6 seconds when
    // setting a trap, where the returned length is 0.3 + 0.6 + 0.1 = 1.
    run(sequence(hopUp(), delay(airborne), poseAction("front"), land(landingTime)));
    return hopSeconds + airborne + landingSeconds;
}

// The jump lasts 0.4 seconds, and the figure then takes up its walk again; callers are told 1
// second.
float Character::playDamaged() {
    constexpr float recoverySeconds = 1;
    run(sequence(call([this] { setDamaged(); }), jumpBy(0.4f, footOffset, hopHeight, 1), moveBy(0, -footOffset),
                 call([this] { resetDirection(); })));
    return recoverySeconds;
}

// Lasts 0.4 + 0.8 = 1.2 seconds. It only plays the death; dead_ is set by setDead().
float Character::playCharacterDead() {
    setDamaged();
    const ActionPtr ascent =
        sequence(jumpBy(0.4f, {20, 60}, 60, 1), spawn(moveBy(0.8f, {0, 300}), fadeOut(0.8f)), scaleTo(0, 0));
    image_->run(ascent);
    return ascent->getDuration();
}

void Character::playTrapMiss() {
    // Drops an earlier mark, so that two never show at once.
    discard(missMark_);
    missMark_ = Sprite::fromFrame("effect/item/trap_miss.png");
    place(missMark_, this, Anchor::BottomLeft, {0, 2 * missMark_->getHeight()}, depth::effect);
    missMark_->run(sequence(delay(1.5f), scaleTo(0, 0)));
}

void Character::hideTrapMiss() {
    // No mark exists before the first miss.
    if (missMark_) missMark_->setVisible(false);
}

}  // namespace dunmarrow
