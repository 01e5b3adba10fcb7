/// Counts a big number from one value to another and reports every step.
#pragma once

#include <functional>
#include <string>

#include "framework/Prelude.h"
#include "framework/numbers/TrillionNumber.h"

namespace dunmarrow {

// The ends stay as given for the whole run, which lets clone and reverse build new actions from
// them at any time.
class TrillionNumberAction : public IntervalAction {
public:
    using Callback = std::function<void(TrillionNumber)>;

    static ActionPtr create(float seconds, const TrillionNumber& from, const TrillionNumber& to, Callback callback);
    static ActionPtr create(float seconds, const std::string& from, const std::string& to, Callback callback);

    // The duration of 0 holds until initWithDuration sets the real one.
    TrillionNumberAction() : IntervalAction(0) {}
    void initWithDuration(float seconds, const TrillionNumber& from, const TrillionNumber& to, Callback callback);

    ActionPtr clone() const override { return create(getDuration(), from_, to_, callback_); }
    // Swapping the ends is enough, because the new action finds its own direction when it starts.
    ActionPtr reverse() const override { return create(getDuration(), to_, from_, callback_); }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    TrillionNumber from_;
    TrillionNumber to_;
    // The size of the gap without a sign, which this number type cannot hold; countsDown_ keeps
    // the direction.
    TrillionNumber distance_;
    bool countsDown_ = false;
    Callback callback_;
};

}  // namespace dunmarrow
