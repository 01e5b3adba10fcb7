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
    kit_ = StoryManager::getInstance();
    setupUIChanel();

    entryCover_ = addBlack(Anchor::Middle, entryCoverZ);
    fadeCover_ = addBlack(Anchor::Middle, overlayZ);
    fadeCover_->setOpacity(0);
    background_ = placeSprite(kingRoom, this, Anchor::Middle, {}, backgroundZ);
    lowerMask_ = addBlack(Anchor::MiddleTop, maskZ);
    upperMask_ = addBlack(Anchor::MiddleBottom, maskZ);
    textArrow_ = addHidden("tutorial/text_arrow.png", Anchor::BottomRight, maskZ);

    setupCast();
    setupDialogs();
    effect_ = placeSprite("story/story_effect_a_00.png", this, Anchor::Middle, roomCenter(), effectZ);
    effect_->setOpacity(0);
    flash_ = place(make<DrawNode>(), this, Anchor::BottomLeft, {}, overlayZ);
    flash_->setOpacity(0);

    addTouchListener({.onBegan = [this](const Touch&) { return onTouchBegan(); }});
}

void StoryScene::setupCast() {
    king_ = placeSprite(kingAtEase, this, Anchor::MiddleBottom, {}, castZ);
    soldier_ = placeSprite(soldierStanding, this, Anchor::MiddleTop, {}, castZ + 1);
    demon_ = addHidden("story/opening/demon_reborn_06.png", Anchor::Middle, castZ);
    demon_->setOpacity(0);
    hero_ = addHidden(heroStanding, Anchor::Middle, heroZ);
    ball_ = addHidden("story/01/ball.png", Anchor::Middle, propZ);
    swordSeal_ = addHidden("story/02/swordsealed_lock_00.png", Anchor::MiddleBottom, propZ);
    summonCircle_ = addHidden("story/05/summon_09.png", Anchor::BottomLeft, propZ);
}

void StoryScene::setupDialogs() {
    int z = castZ;
    for (auto& [window, label] : dialogs_) {
        window = addHidden("story/03/open_dialog_00.png", Anchor::BottomLeft, z++);
        label = place(makeLabel("", 15), window, Anchor::TopLeft, {52, window->getHeight() - 28});
    }
    dialogs_[0].window->setPosition(mark(0.5, 0.53, -20) - Vec2{dialogs_[0].window->getWidth() / 2, 0});
    dialogs_[1].window->setPosition(mark(0.44, 0.48, -20));
    dialogs_[2].window->setPosition(mark(0.15, 0.5, -20));
    dialogs_[3].window->setPosition(mark(0.5, 0.54, -20));
}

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
    const Vec2 halfHeight{0, background_->getHeight() / 2};
    background_->setPosition(roomCenter());
    lowerMask_->setPosition(roomCenter() - halfHeight);
    upperMask_->setPosition(roomCenter() + halfHeight);
}

float StoryScene::getRoomBottom() const {
    return roomCenter().y - background_->getHeight() / 2;
}

Vec2 StoryScene::inRoom(Vec2 offset) const {
    return offset + Vec2{Game::SCREEN_CENTER.x - narrowestScreen / 2, getRoomBottom()};
}

void StoryScene::setupKingRoom() {
    showRoom(kingRoom);
    king_->setVisible(true);
    king_->setPosition(roomCenter());
    hero_->setVisible(true);
    fadeCover_->setOpacity(255);
    fadeCover_->run(fadeOut(0.5f));
}

void StoryScene::setupDemonRoom() {
    showRoom(demonRoom);
    king_->setVisible(false);
    hero_->setVisible(true);
    hero_->setPosition(mark(0.5, 0.5, -40));
    demon_->setVisible(true);
    demon_->setOpacity(255);
    demon_->setPosition(roomCenter() + Vec2{0, 30});
    flash_->drawRect({{0, getRoomBottom()}, {Game::SCREEN_SIZE.x, background_->getHeight()}}, Color::White);
}

void StoryScene::playExplosion(float seconds, const std::vector<int>& order) {
    constexpr float popSeconds = 0.05f;
    float start = 0.2f;
    for (int spot : order) {
        auto* explosion = Sprite::fromFrame("story/bg_effect_00.png");
        const Vec2 corner = inRoom(explosionSpots[spot]);
        place(explosion, this, Anchor::Middle, corner + explosion->getContentSize().middle(), captionZ);
        explosion->setScale(0);
        explosion->setOpacity(0);

        const ActionPtr burst = kit_->getBattleExplosionAnimate();
        explosion->run(sequence(delay(start), spawn(scaleTo(popSeconds, 1), fadeIn(popSeconds)), burst,
                                spawn(scaleTo(popSeconds, 0), fadeOut(popSeconds)), removeSelf()));

        const bool firstOfAll = order.size() == std::size(explosionSpots) && spot == order.front();
        start += firstOfAll ? seconds / 2 + 0.15f : burst->getDuration() + 2 * popSeconds;
    }
}

}  // namespace dunmarrow
