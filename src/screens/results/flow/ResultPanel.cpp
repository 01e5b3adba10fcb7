/*
 * Builds the whole panel in setup, with its figures blank and its buttons hidden, and strings the
 * counting and the buttons into one sequence that starts at once. The helpers that return actions
 * place their nodes when called, and the actions fill or show those nodes later. The OK button at
 * the end closes the panel and hands on to onClosed_.
 */
#include "screens/results/flow/ResultPanel.h"

#include "framework/numbers/TrillionNumberAction.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "screens/results/flow/ResultUi.h"

namespace dunmarrow {
namespace {

constexpr float valueSize = 20;
constexpr float valueMargin = 48;
constexpr float countSeconds = 0.2f;
constexpr float beatSeconds = 0.1f;
constexpr float pauseSeconds = 0.4f;
constexpr float buttonPopSeconds = 0.2f;

}  // namespace

ResultPanel* ResultPanel::create(std::function<void()> onClosed) {
    return makeAndSetUp<ResultPanel>(std::move(onClosed));
}

void ResultPanel::setup(std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
    const ResultData result = SaveLoadManager::getInstance()->getResultData();
    picture_ = placeSprite("dialog_result.png", this, Anchor::Middle, {});
    place(makeLabel(format(localized("RESULT_STAGE_TEXT"), result.stage), 22), picture_, Anchor::TopLeft,
          {52, picture_->getHeight() - 63});

    popIn(picture_);
    // C++ leaves open in which order these helpers are called, so none of them may rely on nodes
    // placed by another.
    run(sequence(delay(popInSeconds), soundAction("show_result"), playResult(result),
                 countKingDiamonds(result.kingDiamonds), delay(pauseSeconds), offerButtons()));
}

ActionPtr ResultPanel::playResult(const ResultData& result) {
    const auto count = [this](float belowTop, int value) {
        return countInto(addValue(belowTop), countSeconds, 0, value);
    };
    const auto showAttack = [label = addValue(108)](const TrillionNumber& attack) {
        label->setString(attack.toStringWithUnit(1));
    };
    // The bonus comes on top of 1: a bonus of 0.5 counts from x1.0 to x1.5.
    const auto showBonus = [label = addValue(253)](float factor) { label->setString(format("x%.1f", factor)); };

    std::vector<ActionPtr> lines{
        TrillionNumberAction::create(countSeconds, "0", result.largestAttack, showAttack),
        count(147, result.monstersKilled),
        count(170, result.largestParty),
        count(193, result.currentParty),
        count(217, result.equipment),
        countFloat(countSeconds, 1, 1 + result.adventureBonus, showBonus),
        count(294, result.experience),
        count(317, result.coin),
    };
    // Each line takes 0.2 seconds plus a beat of 0.1, so the eight last 2.4 in all.
    for (ActionPtr& line : lines)
        line = sequence(line, delay(beatSeconds));
    return sequence(std::move(lines));
}

ActionPtr ResultPanel::countKingDiamonds(int diamonds) {
    // Without diamonds no icon or label is made, and the sequence in setup gets a null in this
    // place.
    if (diamonds == 0) return nullptr;

    auto* icon = placeSprite("txt_equip25.png", picture_, Anchor::BottomLeft, {53, 180});
    icon->setVisible(false);
    auto* label = place(makeLabel("", valueSize), picture_, Anchor::MiddleRight,
                        {picture_->getWidth() - valueMargin, icon->getBoundingBox().middle().y});
    return sequence(targeted(icon, showSelf()), countInto(label, countSeconds, 0, diamonds));
}

ActionPtr ResultPanel::offerButtons() {
    Button* share = makeButton("btn_share", twitterShare);
    place(share, picture_, Anchor::Middle,
          {picture_->getWidth() - 42 - share->getWidth() / 2, 99 + share->getHeight() / 2});
    Button* ok = addOkButton(picture_, 24, [this] { onClick_OK(); });
    // The button is to pop from its middle, so the anchor moves there and half the height is added
    // to keep its place: 60 high at 24, its middle lies at 54.
    ok->setAnchorPoint(Anchor::Middle);
    ok->setPositionY(ok->getPositionY() + ok->getHeight() / 2);
    for (Button* button : {share, ok}) {
        button->setVisible(false);
        button->setEnabled(false);
    }

    // Starting the pop through a call keeps the sequence from waiting for it, so both buttons are
    // enabled 0.1 seconds into the 0.2 that OK takes to pop.
    const auto pop = [](Button* button) { return call([button] { button->run(popInAction(buttonPopSeconds)); }); };
    return sequence(pop(share), delay(pauseSeconds), pop(ok), after(beatSeconds, [share, ok] {
                        share->setEnabled(true);
                        ok->setEnabled(true);
                    }));
}

// Anchored at the right edge, so a growing number extends to the left.
Label* ResultPanel::addValue(float belowTop) {
    return place(makeLabel("", valueSize), picture_, Anchor::TopRight,
                 {picture_->getWidth() - valueMargin, picture_->getHeight() - belowTop});
}

void ResultPanel::twitterShare() {
    playSound("menu_btn_click");
    GameManager::getInstance()->screenCapture(GameConstant::SHARE_INFO_RESULT);
}

void ResultPanel::onClick_OK() {
    dismiss(picture_, onClosed_);
}

}  // namespace dunmarrow
