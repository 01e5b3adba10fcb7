/*
 * Small helpers that place the shared parts of a dialog or start timed actions on the nodes passed
 * in. They keep no state of their own: what must outlive the call is captured in the lambdas.
 */
#include "screens/results/flow/ResultUi.h"

#include "framework/widgets/SmartText.h"

namespace dunmarrow {

Button* addOkButton(Node* panel, float y, std::function<void()> onClick) {
    auto* button = place(makeButton("select/result/btn_ok"), panel, Anchor::MiddleBottom, {panel->getWidth() / 2, y});
    button->onClick([button, onClick = std::move(onClick)] {
        // Disabled before the callback runs, so a quick second tap cannot start the next step
        // twice.
        button->setEnabled(false);
        playSound("menu_btn_click");
        onClick();
    });
    return button;
}

SmartText* addCentredText(SmartText* text, Node* panel, Vec2 anchor, float y) {
    text->setTextHorizontalAlignment(HAlign::Center);
    return place(text, panel, anchor, {panel->getWidth() / 2, y});
}

void dismiss(Node* panel, std::function<void()> next) {
    shrinkOut(panel);
    // The wait starts along with the shrinking, not after it.
    panel->run(after(dialogGapSeconds, std::move(next)));
}

void revealAfter(float seconds, Node* node) {
    node->setVisible(false);
    node->run(sequence(delay(seconds), showSelf()));
}

ActionPtr countWhole(float seconds, int from, int to, std::function<void(int)> show) {
    // Counting the share and not the number keeps the end exact where a float has too few digits.
    return countFloat(seconds, 0, 1, [from, to, show = std::move(show)](float share) {
        // The cast drops the fraction: from 10 to 15, a share of 0.5 shows 12, and a share of 1
        // gives 15 exactly.
        show(static_cast<int>(from + (static_cast<double>(to) - from) * share));
    });
}

ActionPtr countInto(Label* label, float seconds, int from, int to, const std::string& unit) {
    return countWhole(seconds, from, to, [=](int count) { label->setString(format("%d%s", count, unit)); });
}

}  // namespace dunmarrow
