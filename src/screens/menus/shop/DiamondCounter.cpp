/*
 * Shows an amount at once or runs up to it, while gains and losses float above as labels of their
 * own.
 */
#include "screens/menus/shop/DiamondCounter.h"

#include "framework/numbers/TrillionNumberAction.h"
#include "screens/menus/base/MenuParts.h"

namespace dunmarrow {

DiamondCounter::DiamondCounter() : Sprite(pictures().frame("frame_diamond.png")), figure_(addPlateFigure(this)) {}

void DiamondCounter::showAmount(const TrillionNumber& amount) {
    // A count still running would overwrite the new figure at its next step.
    stopAllActions();
    figure_->setString(amount.toString());
}

void DiamondCounter::count(const TrillionNumber& from, const TrillionNumber& to) {
    stopAllActions();
    run(TrillionNumberAction::create(0.3f, from, to,
                                     [this](const auto& step) { figure_->setString(step.toString()); }));
}

void DiamondCounter::floatChange(char sign, const TrillionNumber& amount) {
    Label* change = makeLabel(sign + amount.toStringWithUnit(2), plateFontSize);
    place(change, this, Anchor::MiddleRight, figure_->getPosition() + Vec2{0, plateFontSize});
    // The label removes itself after 0.7 seconds, so repeated changes do not pile up.
    change->run(sequence(moveBy(0.2f, {0, 10}), fadeOut(0.5f), removeSelf()));
}

}  // namespace dunmarrow
