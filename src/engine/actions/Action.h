/// Something that happens to a node over time. Actions.h has the vocabulary.
#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Action;
class Node;
using ActionPtr = Ref<Action>;

class Action : public RefCounted {
public:
    /// In seconds; infinite for an endless repeat.
    float getDuration() const { return duration_; }

    virtual ActionPtr clone() const = 0;
    /// The action backwards. One that has no opposite, such as a move to a point, gives a copy of itself.
    virtual ActionPtr reverse() const { return clone(); }

    virtual void startWithTarget(Node* target) { target_ = target; }
    /// Brings the target to its state `time` seconds in. A callback on the way may raise `cancelled`.
    virtual void seek(double time, const bool& cancelled) = 0;
    /// Seeks no further than the end, and tells whether that is reached.
    bool playUntil(double time, const bool& cancelled);
    /// The action was cut short.
    virtual void stop() {}

protected:
    explicit Action(float duration) { setDuration(duration); }
    void setDuration(float duration) { duration_ = duration > 0 ? duration : 0; }
    Node* getTarget() const { return target_; }

private:
    float duration_ = 0;
    Node* target_ = nullptr;
};

/// An action that is a function of its progress.
class IntervalAction : public Action {
public:
    /// From 0 to exactly 1; an ease may overshoot in between.
    virtual void update(float progress) = 0;

    void seek(double time, const bool&) final {
        update(getDuration() > 0 ? static_cast<float>(time / getDuration()) : 1);
    }

protected:
    using Action::Action;
};

}  // namespace engine
