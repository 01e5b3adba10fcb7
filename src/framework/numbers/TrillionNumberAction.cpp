/*
 * Animates a big number by reporting an intermediate value to a callback at each update. Creation
 * only stores the two ends; the distance and direction are worked out at the start, and updates
 * depend on them.
 */
#include "framework/numbers/TrillionNumberAction.h"

namespace dunmarrow {

ActionPtr TrillionNumberAction::create(float seconds, const TrillionNumber& from, const TrillionNumber& to,
                                       Callback callback) {
    auto* action = new TrillionNumberAction;
    action->initWithDuration(seconds, from, to, std::move(callback));
    return action;
}

ActionPtr TrillionNumberAction::create(float seconds, const std::string& from, const std::string& to,
                                       Callback callback) {
    // Both texts are split in base 10000, which the constructors set.
    return create(seconds, TrillionNumber(from), TrillionNumber(to), std::move(callback));
}

void TrillionNumberAction::initWithDuration(float seconds, const TrillionNumber& from, const TrillionNumber& to,
                                            Callback callback) {
    setDuration(seconds);
    from_ = from;
    to_ = to;
    callback_ = std::move(callback);
}

void TrillionNumberAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    countsDown_ = from_ > to_;
    // Subtraction stops at 0, so the smaller end has to be taken from the larger one.
    distance_ = countsDown_ ? from_ - to_ : to_ - from_;
}

void TrillionNumberAction::update(float progress) {
    // Measured back from the end, so that rounding never keeps the count from arriving.
    const TrillionNumber left = distance_ * (1 - progress);
    // From 0 to 100 at a progress of 0.25, 75 are left and 25 is reported. At 1 the factor is 0,
    // so exactly the target is reported.
    notify(callback_, countsDown_ ? to_ + left : to_ - left);
}

}  // namespace dunmarrow
