/*
 * Runs a bonus room from the host's greeting to the stage. A no leads straight to goScene(). A yes
 * plays the host's animation, darkens the room and starts the video, whose outcome comes back
 * through the callbacks given to offer_: a granted reward lights the room once more for the
 * announcement, and a video cut short or failed goes directly to goScene(). The subclass supplies
 * the texts, the picture and acceptAnimation().
 */
#include "screens/results/bonus/BaseBonusLayer.h"

#include "engine/graphics/DrawNode.h"
#include "framework/AudioManager.h"
#include "framework/ui/Ui.h"
#include "game/stage/scene/GameScene.h"
#include "game/state/GameManager.h"

namespace dunmarrow {
namespace {

constexpr auto roomPicture = "bonus/bg_bonusroom.png";
constexpr float textSize = 24;
constexpr float fadeSeconds = 0.2f;
/// The room's picture leaves this much clear at its foot, for the offer.
constexpr float stripHeight = 241;
constexpr int stripZ = 20;

}  // namespace

BaseBonusLayer::BaseBonusLayer(const Host& host)
    : host_(host),
      offer_({.onReady = [this] { videoReady(); },
              .onStarted = [this] { videoStarted(); },
              .onGranted = [this] { videoReward(); },
              .onCutShort = [this] { videoClosed(); },
              .onFailed = [this] { videoFailed(); }}) {}

void BaseBonusLayer::expectRoom() {
    // Must name the same picture that setup() places, or the early reading would gain nothing.
    pictures().expect(roomPicture);
}

void BaseBonusLayer::setup() {
    addTouchBlocker(this);
    background_ = placeSprite(roomPicture, this, Anchor::Middle, {});
    const float middle = background_->getWidth() / 2;
    // The world map stays in sight above the room and below the offer, which lies on a strip as wide as the screen.
    place(make<DrawNode>(), background_, Anchor::BottomLeft, {middle - getWidth() / 2, 0}, stripZ)
        ->drawRect({{}, {getWidth(), stripHeight}}, Color::Black);
    Sprite* hem = placeSprite("bonus/rail_bonusroom.png", background_, Anchor::MiddleTop, {middle, 2}, stripZ);
    // Stretched in width only, to run along the whole strip.
    hem->setScaleX(getWidth() / hem->getWidth());
    placeSprite("char/00_back.png", background_, Anchor::MiddleBottom, {middle, 244});
    hostSprite_ = placeSprite(host_.picture, background_, Anchor::MiddleBottom, {});
    // The bubble takes its right edge from the host's bounding box, so the host must be seated
    // before setupBubble().
    seatHost();
    setupBubble();
    setupOffer();
    innerFade_ = addBackdrop(this, 0);
}

void BaseBonusLayer::setupBubble() {
    bubble_ = placeSprite("text_box_bonus.png", background_, Anchor::TopRight,
                          {hostSprite_->getBoundingBox().right(), background_->getHeight() - 30});
    // Lets the text fade with the bubble, since the fades run on the bubble alone.
    bubble_->setCascadeOpacityEnabled(true);
    bubbleText_ = place(makeLabel(localized(host_.greetingKey), textSize), bubble_, Anchor::TopLeft,
                        {15, bubble_->getHeight() - 10});
    bubbleText_->setLineHeight(25);
}

void BaseBonusLayer::setupOffer() {
    offerFrame_ =
        placeSprite("frame_text.png", background_, Anchor::MiddleBottom, {background_->getWidth() / 2, 17}, stripZ + 1);
    const Size size = offerFrame_->getContentSize();
    place(makeLabel(localized(host_.offerKey), textSize), offerFrame_, Anchor::TopLeft, {26, size.height - 24})
        ->setLineHeight(28);
    yesButton_ = place(makeButton("bonus/btn_bunny_yes", [this] { onClickWatchAds(true); }), offerFrame_,
                       Anchor::BottomRight, {size.width - 91, 22});
    noButton_ = place(makeButton("bonus/btn_bonus_no", [this] { onClickWatchAds(false); }), offerFrame_,
                      Anchor::BottomLeft, {75, 22});
}

// Undoes whatever acceptAnimation() did to the host: stops endless actions and restores picture,
// opacity and place. It serves both the first seating and the return after the video.
void BaseBonusLayer::seatHost() {
    hostSprite_->stopAllActions();
    hostSprite_->setSpriteFrame(host_.picture);
    hostSprite_->setOpacity(255);
    hostSprite_->setPosition({background_->getWidth() / 2, 353});
}

void BaseBonusLayer::show() {
    setVisible(true);
    AudioManager::getInstance()->playBgm("bonusRoom", 0, 0);
    bubble_->setOpacity(0);
    bubble_->run(sequence(delay(0.5f), fadeIn(fadeSeconds)));
    bubble_->run(bobAction(0.4f, 10));
}

void BaseBonusLayer::onClickWatchAds(bool accept) {
    // Both go off at the first tap, so that a second one cannot answer again while the animations
    // run.
    yesButton_->setEnabled(false);
    noButton_->setEnabled(false);
    playSound("menu_btn_click");
    if (!accept) {
        // A no clears both flags, whichever of the rooms this is.
        GameManager::getInstance()->setBunnyBonus(false);
        GameManager::getInstance()->setKingBonus(false);
        return goScene();
    }

    offer_.listen();
    offerFrame_->setVisible(false);
    bubbleText_->setString(localized(host_.waitKey));
    // The parts add up to 0.3 seconds, the host's own animation and 0.6 for the darkening. The
    // bubble is gone after the first 0.2 of that, before the light begins to fade.
    run(sequence(delay(0.3f), acceptAnimation(), spawn(coverFadeInOut(true), targeted(bubble_, fadeOut(fadeSeconds))),
                 call([this] { playAdsVideo(); })));
}

void BaseBonusLayer::playAdsVideo() {
    // Changed while the bubble is faded out and the room dark, so the player first sees the new
    // words and the seated host when the lights return.
    bubbleText_->setString(localized(host_.doneKey));
    seatHost();
    offer_.playAdsVideo();
}

void BaseBonusLayer::rewardAnimation() {
    // Earned now, booked as the host announces it; a restart in between books it at the next launch.
    GameManager::getInstance()->earnRoomBonus(host_.bonus);
    const auto announce = [this] {
        GameManager::getInstance()->bookRoomBonus();
        bubble_->run(fadeIn(fadeSeconds));
        playSound("bonus_reward");
    };
    // Lights up for 0.6 seconds, leaves the announcement for 1 and darkens for 0.6, so goScene()
    // follows after 2.2.
    run(sequence(coverFadeInOut(false), call(announce), delay(1), coverFadeInOut(true), call([this] { goScene(); })));
}

// Takes 0.4 + 0.2 = 0.6 seconds. The fade is targeted because the layer runs the sequence, while
// innerFade_ is what must change.
ActionPtr BaseBonusLayer::coverFadeInOut(bool darken) {
    return sequence(delay(0.4f), targeted(innerFade_, darken ? fadeIn(fadeSeconds) : fadeOut(fadeSeconds)));
}

void BaseBonusLayer::goScene() {
    // Every way out passes here, a no included, which comes before listen() was ever called.
    offer_.withdraw();
    const auto enterStage = [] { GameManager::getInstance()->goToScene(GameScene::create(), true); };
    // A backdrop of its own darkens the screen whether innerFade_ is up or down, and the stage is
    // created only once it is fully black.
    addBackdrop(this, 0)->run(sequence(fadeIn(0.5f), call(enterStage)));
}

}  // namespace dunmarrow
