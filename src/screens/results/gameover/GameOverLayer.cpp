/*
 * Offers a player who has lost the chance to go on in return for a video. The constructor builds
 * the dialog hidden, and show() fills in the count and pops it up. Yes hands over to offer_, whose
 * grant leads through getRewardHandle to gameContinue; No goes straight to gameEnd. Either way the
 * layer hides and removes itself.
 */
#include "screens/results/gameover/GameOverLayer.h"

#include "framework/ui/Ui.h"
#include "game/state/GameManager.h"

namespace dunmarrow {

namespace {

/// After this long the buttons work again, in case the video came to nothing.
constexpr float answerLockSeconds = 2;

}  // namespace

GameOverLayer::GameOverLayer() {
    cover_ = addShade(this);
    dialog_ = placeSprite("dialog_continue.png", this, Anchor::Middle, {});
    addText("GAME_OVER_CONTINUE_TITLE", 19, 217);
    addText("GAME_OVER_CONTINUE_TEXT", 18, 268);
    noButton_ = place(makeButton("btn_no", [this] { watchAds(false); }), dialog_, Anchor::BottomLeft, {66, 20});
    yesButton_ = place(makeButton("btn_yes", [this] { watchAds(true); }), dialog_, Anchor::BottomRight,
                       {dialog_->getWidth() - 69, 20});
    const Rect yes = yesButton_->getBoundingBox();
    // Stands right on top of the Yes button, so the button has to be placed first.
    countLabel_ = place(makeLabel("", 19), dialog_, Anchor::MiddleBottom, {yes.middle().x, yes.top()});
    setVisible(false);
}

void GameOverLayer::addText(const char* key, float fontSize, float belowTop) {
    Label* label = makeLabel(localized(key), fontSize);
    label->setHorizontalAlignment(HAlign::Center);
    place(label, dialog_, Anchor::MiddleTop, {dialog_->getWidth() / 2, dialog_->getHeight() - belowTop});
}

void GameOverLayer::show() {
    playSound("continue_show");
    const int continues = GameManager::getInstance()->getGameOverRebornCount();
    countLabel_->setString(format(localized("GAME_OVER_CONTINUE_COUNT"), continues));
    setVisible(true);
    popIn(dialog_);
}

void GameOverLayer::hide() {
    cover_->setVisible(false);
    // Stops a pop-in that is still running, which would work against the shrinking.
    dialog_->stopAllActions();
    shrinkOut(dialog_);
    // The layer has to outlive the delayed callback in gameContinue, as that runs on the layer
    // too.
    run(sequence(delay(answerLockSeconds), removeSelf()));
}

void GameOverLayer::setButtonsEnabled(bool enabled) {
    yesButton_->setEnabled(enabled);
    noButton_->setEnabled(enabled);
}

void GameOverLayer::watchAds(bool accept) {
    playSound("menu_btn_click");
    setButtonsEnabled(false);
    run(after(answerLockSeconds, [this] { setButtonsEnabled(true); }));
    accept ? offer_.playAdsVideo() : gameEnd();
}

void GameOverLayer::getRewardHandle() {
    GameManager::getInstance()->watchAdsHandle(GameConstant::ADS_TYPE_CONTINUE);
    gameContinue();
}

void GameOverLayer::gameContinue() {
    GameManager::getInstance()->continueRun();
    hide();
    // The continue callback waits for the dialog to shrink and the heart to sound, while gameEnd
    // notifies at once.
    run(sequence(delay(0.3f), soundAction("heart"), call([this] { notify(onContinue_); })));
}

void GameOverLayer::gameEnd() {
    // No can be pressed after Yes, once the buttons are unlocked; a video that answers after that
    // must not continue a run that has ended.
    offer_.withdraw();
    hide();
    notify(onGameOver_);
}

}  // namespace dunmarrow
