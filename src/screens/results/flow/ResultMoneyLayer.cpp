/*
 * Counts the run's coins up in a dialog that stays hidden until show, and reports through
 * onComplete_ once its OK button has closed it.
 */
#include "screens/results/flow/ResultMoneyLayer.h"

#include "framework/widgets/SmartText.h"
#include "game/state/SaveLoadManager.h"
#include "screens/results/flow/ResultUi.h"

namespace dunmarrow {
namespace {

// The hint texts are numbered from 0, so nine of them means indices 0 to 8.
constexpr int hintCount = 9;
constexpr float countSeconds = 0.5f;

SmartText* addParagraph(const std::string& markup, Node* picture, float aboveMiddle) {
    return addCentredText(makeText(markup, 24), picture, Anchor::Middle, picture->getHeight() / 2 + aboveMiddle);
}

}  // namespace

ResultMoneyLayer* ResultMoneyLayer::create() {
    return makeAndSetUp<ResultMoneyLayer>();
}

void ResultMoneyLayer::setup() {
    picture_ = placeSprite("select/result/dialog_hint.png", this, Anchor::Middle, {});
    picture_->setVisible(false);
    coinText_ = addParagraph("", picture_, 103);
    updateCoinText(0);
    addParagraph(format("%s\n{tag=\"y\"}%s{/tag}", localized("RESULT_GAME_HINT_TITLE"),
                        localized("RESULT_GAME_HINT", randomBelow(hintCount))),
                 picture_, 0);
    okButton_ = addOkButton(picture_, 23, [this] { onClickCloseResult(); });
}

void ResultMoneyLayer::show() {
    popIn(picture_);
    const int coins = SaveLoadManager::getInstance()->getResultData().coin;
    // With no coins the text already reads 0 from setup, so nothing is counted and the OK button
    // is not held back.
    if (coins == 0) return;

    playSound("get_key_coin");
    run(sequence(delay(popInSeconds),
                 countWhole(countSeconds, 0, coins, [this](int counted) { updateCoinText(counted); })));
    // OK appears when the counting ends, which is the pop-in plus 0.5 seconds.
    revealAfter(popInSeconds + countSeconds, okButton_);
}

void ResultMoneyLayer::updateCoinText(int coins) {
    setTaggedText(coinText_, format(localized("TEXT_GAME_RESULT_MONEY_DIALOG"), coins));
}

void ResultMoneyLayer::onClickCloseResult() {
    dismiss(picture_, [this] { completeResult(); });
}

// The callback comes last, since the owner discards this layer in the course of it.
void ResultMoneyLayer::completeResult() {
    setVisible(false);
    notify(onComplete_);
}

}  // namespace dunmarrow
