/*
 * Shows a question with a yes and a no button and takes itself off the screen after either. Both
 * answers go through hideDialog(), which plays the closing and then calls onClosed_; a yes also
 * calls onYes at once, while the frame has yet to shrink.
 */
#include "screens/results/boxroom/BoxRoomDialog.h"

#include "framework/ui/Ui.h"

namespace dunmarrow {

ActionPtr BoxRoomDialog::closeAction() {
    return easeIn(scaleTo(0.25f, 0), 3);
}

BoxRoomDialog::BoxRoomDialog(const char* frame, const std::string& question, std::function<void()> onYes,
                             std::function<void()> onClosed)
    : onClosed_(std::move(onClosed)), shade_(addShade(this)), frame_(placeSprite(frame, this, Anchor::Middle, {})) {
    alertSetup(question);
    noButton_->onClick([this] { onClickHideDialog(); });
    yesButton_->onClick([this, onYes = std::move(onYes)] {
        playSound("menu_btn_click");
        hideDialog();
        onYes();
    });
    popIn(frame_);
}

void BoxRoomDialog::alertSetup(const std::string& question) {
    const float middle = frame_->getWidth() / 2;
    place(makeLabel(question, 24), frame_, Anchor::TopLeft, {26, frame_->getHeight() - 24});
    noButton_ = place(makeButton("btn_no"), frame_, Anchor::BottomRight, {middle - 58, 22});
    yesButton_ = place(makeButton("btn_yes"), frame_, Anchor::BottomLeft, {middle + 58, 22});
}

void BoxRoomDialog::onClickHideDialog() {
    playSound("btn_lock");
    hideDialog();
}

void BoxRoomDialog::hideDialog() {
    // A second tap during the closing would otherwise answer again.
    yesButton_->setEnabled(false);
    noButton_->setEnabled(false);
    shade_->setVisible(false);
    frame_->stopAllActions();
    // The sequence runs on the dialog itself, so removeSelf() has to come last, after onClosed_,
    // which the dialog holds.
    run(sequence(targeted(frame_, closeAction()), call(onClosed_), removeSelf()));
}

}  // namespace dunmarrow
