/*
 * Builds the picture side of the cut-scene and switches it between the king's and the demon's
 * room. setup creates the sprites once, many of them hidden, and the room methods then show and
 * place those they need. Positions in a room derive from background_, whose height depends on the
 * current frame, so showRoom has to run before getRoomBottom or inRoom is used. playExplosion adds
 * short-lived sprites of its own, which remove themselves.
 */
#include "framework/ui/Ui.h"
#include "scenes/story/StoryLayout.h"
#include "scenes/story/StoryManager.h"
#include "scenes/story/StoryScene.h"

namespace dunmarrow {

using namespace story;

namespace {

constexpr float narrowestScreen = 640;
/// Lower left corners, for `inRoom`.
constexpr Vec2 explosionSpots[] = {{90, 224}, {244, 32}, {430, 122}};

}  // namespace

void StoryScene::setup() {
    // playExplosion and the text methods use kit_ without a check, so it is fetched before
    // anything else.
    kit_ = StoryManager::getInstance();
    setupUIChanel();

    entryCover_ = addBlack(Anchor::Middle, entryCoverZ);
    fadeCover_ = addBlack(Anchor::Middle, overlayZ);
    // Transparent until needed, unlike entryCover_, which stays opaque to hide the stage while the
    // scene is entered.
    fadeCover_->setOpacity(0);
    background_ = placeSprite(kingRoom, this, Anchor::Middle, {}, backgroundZ);
    lowerMask_ = addBlack(Anchor::MiddleTop, maskZ);
    upperMask_ = addBlack(Anchor::MiddleBottom, maskZ);
    textArrow_ = addHidden("tutorial/text_arrow.png", Anchor::BottomRight, maskZ);

    setupCast();
    setupDialogs();
    effectSprite_ = placeSprite("story/story_effect_a_00.png", this, Anchor::Middle, roomCenter(), effectZ);
    effectSprite_->setOpacity(0);
    flash_ = place(make<DrawNode>(), this, Anchor::BottomLeft, {}, overlayZ);
    flash_->setOpacity(0);

    // onTouchBegan works on channelText_, which setupUIChanel has created by now.
    addTouchListener({.onBegan = [this](const Touch&) { return onTouchBegan(); }});
}

void StoryScene::setupCast() {
    kingSprite_ = placeSprite(kingAtEase, this, Anchor::MiddleBottom, {}, castZ);
    soldierSprite_ = placeSprite(soldierStanding, this, Anchor::MiddleTop, {}, castZ + 1);
    demonSprite_ = addHidden("story/opening/demon_reborn_06.png", Anchor::Middle, castZ);
    demonSprite_->setOpacity(0);
    heroSprite_ = addHidden(heroStanding, Anchor::Middle, heroZ);
    ballSprite_ = addHidden("story/01/ball.png", Anchor::Middle, propZ);
    swordSealSprite_ = addHidden("story/02/swordsealed_lock_00.png", Anchor::MiddleBottom, propZ);
    summonCircle_ = addHidden("story/05/summon_09.png", Anchor::BottomLeft, propZ);
}

void StoryScene::setupDialogs() {
    for (int dialog = 0; dialog < dialogCount; ++dialog) {
        // Each window lies one z above the one before, so a later one covers an earlier one where
        // they overlap.
        Sprite* window = addHidden("story/03/open_dialog_00.png", Anchor::BottomLeft, castZ + dialog);
        dialogSprites_[dialog] = window;
        dialogLabels_[dialog] = place(makeLabel("", 15), window, Anchor::TopLeft, {52, window->getHeight() - 28});
    }
    // The windows are anchored at their lower left corner, so half the width is taken off to
    // centre this one on its mark.
    dialogSprites_[0]->setPosition(mark(0.5, 0.53, -20) - Vec2{dialogSprites_[0]->getWidth() / 2, 0});
    dialogSprites_[1]->setPosition(mark(0.44, 0.48, -20));
    dialogSprites_[2]->setPosition(mark(0.15, 0.5, -20));
    dialogSprites_[3]->setPosition(mark(0.5, 0.54, -20));
}

// The anchor decides which way the black extends from its position: Middle spreads it around the
// point, MiddleTop hangs it below and MiddleBottom stands it above. The last two let showRoom move
// the masks by setting just the edge they share with the picture.
Sprite* StoryScene::addBlack(Vec2 anchor, int z) {
    auto* black = place(Sprite::fromFile("black.png"), this, anchor, Game::SCREEN_CENTER, z);
    black->setScale(Game::SCREEN_SIZE.x, Game::SCREEN_SIZE.y);
    return black;
}

Sprite* StoryScene::addHidden(const std::string& frame, Vec2 anchor, int z) {
    Sprite* sprite = placeSprite(frame, this, anchor, {}, z);
    sprite->setVisible(false);
    return sprite;
}

void StoryScene::showRoom(const std::string& frame) {
    background_->setSpriteFrame(frame);
    // Read after the frame is set, since the masks must meet the edges of the new picture and not
    // those of the previous one.
    const Vec2 halfHeight{0, background_->getHeight() / 2};
    background_->setPosition(roomCenter());
    lowerMask_->setPosition(roomCenter() - halfHeight);
    upperMask_->setPosition(roomCenter() + halfHeight);
}

float StoryScene::getRoomBottom() const {
    return roomCenter().y - background_->getHeight() / 2;
}

Vec2 StoryScene::inRoom(Vec2 offset) const {
    // With a screen centre at x 360, an offset of 90 lands at 360 - 320 + 90 = 130. Wider screens
    // therefore keep the spots in the same place relative to the middle.
    return offset + Vec2{Game::SCREEN_CENTER.x - narrowestScreen / 2, getRoomBottom()};
}

void StoryScene::setupKingRoom() {
    showRoom(kingRoom);
    kingSprite_->setVisible(true);
    kingSprite_->setPosition(roomCenter());
    heroSprite_->setVisible(true);
    // Jumps to full black and fades from there, so the change of room is not seen.
    fadeCover_->setOpacity(255);
    fadeCover_->run(fadeOut(0.5f));
}

void StoryScene::setupDemonRoom() {
    showRoom(demonRoom);
    kingSprite_->setVisible(false);
    heroSprite_->setVisible(true);
    heroSprite_->setPosition(mark(0.5, 0.5, -40));
    demonSprite_->setVisible(true);
    // setupCast made the demon both invisible and transparent, so both have to be undone.
    demonSprite_->setOpacity(255);
    demonSprite_->setPosition(roomCenter() + Vec2{0, 30});
    // Needs showRoom to have run, because the white area is cut to the height of the current room.
    // It stays unseen while flash_ has opacity 0.
    flash_->drawRect({{0, getRoomBottom()}, {Game::SCREEN_SIZE.x, background_->getHeight()}}, Color::White);
}

// Each value in `order` is an index into explosionSpots, 0 to 2, and is not checked. All the
// explosions are created at once and wait out their own delay at scale 0.
void StoryScene::playExplosion(float seconds, const std::vector<int>& order) {
    constexpr float popSeconds = 0.05f;
    float start = 0.2f;
    for (int spot : order) {
        auto* explosion = Sprite::fromFrame("story/bg_effect_00.png");
        const Vec2 corner = inRoom(explosionSpots[spot]);
        // The spots are lower left corners, but the sprite is anchored in its middle so that it
        // grows from there; half its size makes up the difference.
        place(explosion, this, Anchor::Middle, corner + explosion->getContentSize().middle(), captionZ);
        explosion->setScale(0);
        explosion->setOpacity(0);

        const ActionPtr burst = kit_->getBattleExplosionAnimate();
        explosion->run(sequence(delay(start), spawn(scaleTo(popSeconds, 1), fadeIn(popSeconds)), burst,
                                spawn(scaleTo(popSeconds, 0), fadeOut(popSeconds)), removeSelf()));

        // With all three spots, the first is followed by a longer gap: for 2 seconds the second
        // starts at 0.2 + 1 + 0.15 = 1.35. Otherwise the next one starts when the last has burst
        // and shrunk, so a burst of 0.5 gives starts at 0.2 and 0.8.
        const bool firstOfAll = order.size() == std::size(explosionSpots) && spot == order.front();
        start += firstOfAll ? seconds / 2 + 0.15f : burst->getDuration() + 2 * popSeconds;
    }
}

}  // namespace dunmarrow
