/*
 * Builds a small dialog over a shade and animates it in and out. Both buttons end in hide, the
 * close button with a sound of its own first, until a caller gives the action button another
 * handler. setup must have run before the other methods, which use its nodes unchecked.
 */
#include "screens/menus/base/BaseDialogLayer.h"

#include "framework/widgets/SmartText.h"
#include "screens/menus/base/MenuParts.h"

namespace dunmarrow {

void BaseDialogLayer::setup() {
    shade_ = addShade(this);
    background_ = placeSprite(backgroundName_, this, Anchor::Middle, {}, 1);
    const auto [width, height] = background_->getContentSize();
    closeButton_ = addCloseButton(background_, [this] { onClickClose(); });
    actionButton_ = make<Button>("shop/btn_lvup.png", "shop/btn_lvup_on.png");
    place(actionButton_, background_, Anchor::MiddleBottom, {width / 2, 22});
    actionButton_->onClick([this] { hide(); });
    text_ = spaceLines(fitInto(makeText("", 24), {width * 0.9f, 90}, HAlign::Left, VAlign::Top));
    place(text_, background_, Anchor::TopLeft, {26, height - 21});
}

void BaseDialogLayer::show() {
    playShowSound();
    shade_->setVisible(true);
    popIn(background_);
}

void BaseDialogLayer::hide() {
    // The buttons go dead first, so a second tap while the window shrinks cannot start this again.
    // show does not enable them, so each opening takes a new dialog, as
    // BaseMenuLayer::createDialog does.
    actionButton_->setEnabled(false);
    closeButton_->setEnabled(false);
    shade_->setVisible(false);
    // A pop-in that is still running would work against the shrinking.
    background_->stopAllActions();
    shrinkOut(background_);
}

void BaseDialogLayer::onClickClose() {
    playDisableSound();
    hide();
}

void BaseDialogLayer::setDialogString(const std::string& text) {
    setTaggedText(text_, text);
}

}  // namespace dunmarrow
