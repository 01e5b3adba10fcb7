#include "screens/results/flow/ResultUi.h"

namespace dunmarrow {

Button* addOkButton(Node* panel, float y, std::function<void()> onClick) {
    auto* button = place(makeButton("select/result/btn_ok"), panel, Anchor::MiddleBottom, {panel->getWidth() / 2, y});
    button->onClick([button, onClick = std::move(onClick)] {
        button->setEnabled(false);
        playSound("menu_btn_click");
        onClick();
    });
    return button;
}

Button* addClosingOkButton(Node* panel, float y, std::function<void()> next) {
    return addOkButton(panel, y, [panel, next = std::move(next)] {
        shrinkOut(panel);
        panel->run(after(dialogGapSeconds, next));
    });
}

void revealAfter(float seconds, Node* node) {
    node->setVisible(false);
    node->run(sequence(delay(seconds), showSelf()));
}

ActionPtr countInto(Label* label, float seconds, int from, int to, const std::string& unit) {
    // Counting the share and not the number keeps the end exact where a float has too few digits.
    return countFloat(seconds, 0, 1, [=](float share) {
        label->setString(format("%d%s", static_cast<int>(from + (static_cast<double>(to) - from) * share), unit));
    });
}

}  // namespace dunmarrow
