// The actions that are made of other actions: sequences, repeats, spawns, targeted actions and eases.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using Actions = std::vector<ActionPtr>;

// The vector comes in by value, so replacing its entries leaves the caller's steps as they were.
Actions clones(Actions actions) {
    for (ActionPtr& action : actions)
        action = action->clone();
    return actions;
}

// Both the steps and their order are turned round: A, B becomes B reversed, then A reversed.
Actions reversed(Actions actions) {
    for (ActionPtr& action : actions)
        action = action->reverse();
    return {actions.rbegin(), actions.rend()};
}

/// Steps one after another, for a number of rounds that may be infinite.
class Chain final : public Action {
public:
    // An empty chain gets 0 rounds, even when endless ones were asked for: infinity times 0 steps
    // would be NaN in seek's loop condition. The check reads the member, since the parameter has
    // been moved from, and so relies on steps_ being declared before rounds_.
    Chain(Actions steps, double rounds) : Action(0), steps_(std::move(steps)), rounds_(steps_.empty() ? 0 : rounds) {
        for (const ActionPtr& step : steps_)
            roundSeconds_ += step->getDuration();
        // Infinity is passed on directly because a round of 0 seconds times infinity is NaN, which
        // setDuration would turn into 0, ending an endless chain at its first play.
        setDuration(static_cast<float>(std::isinf(rounds_) ? rounds_ : roundSeconds_ * rounds_));
    }

    ActionPtr clone() const override { return new Chain(clones(steps_), rounds_); }
    ActionPtr reverse() const override { return new Chain(reversed(steps_), rounds_); }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        stepsDone_ = 0;
        stepStart_ = 0;
        current_ = nullptr;
    }

    // One call may finish several steps. With steps of 0.5 and 1 second, a seek to 0.7 plays the
    // first to its end, moves stepStart_ to 0.5, starts the second and plays it to 0.2.
    void seek(double time, const bool& cancelled) override {
        // The steps' times may add up to a hair more than the rounded whole, and the last ones must still be played.
        if (time >= getDuration()) time = INFINITY;
        while (!cancelled && static_cast<double>(stepsDone_) < rounds_ * static_cast<double>(steps_.size())) {
            if (!current_) {
                current_ = steps_[stepsDone_ % steps_.size()];
                // A step starts when its turn comes, so it reads the node as the steps before it
                // left it.
                current_->startWithTarget(getTarget());
            }
            if (!current_->playUntil(time - stepStart_, cancelled)) return;
            // Adding the step's own duration, not the time reached, carries the surplus of a long
            // tick into the next step.
            stepStart_ += std::exchange(current_, nullptr)->getDuration();

            // Endless rounds that take no time get one round a tick.
            const bool roundOver = ++stepsDone_ % steps_.size() == 0;
            if (roundOver && roundSeconds_ == 0 && std::isinf(rounds_)) return;
        }
    }

    void stop() override {
        if (current_) current_->stop();
    }

private:
    Actions steps_;
    double rounds_;
    double roundSeconds_ = 0;
    // Counts across rounds; the remainder by the number of steps gives the index. With 3 steps, a
    // value of 4 means the second step of the second round.
    std::size_t stepsDone_ = 0;
    double stepStart_ = 0;
    // Borrowed from steps_; null between steps, which tells seek to start the next one.
    Action* current_ = nullptr;
};

// Plays its strands side by side and lasts as long as the longest of them.
class Spawn final : public Action {
public:
    explicit Spawn(Actions strands) : Action(0), strands_(std::move(strands)) {
        for (const ActionPtr& strand : strands_)
            setDuration(std::max(getDuration(), strand->getDuration()));
    }

    ActionPtr clone() const override { return new Spawn(clones(strands_)); }
    ActionPtr reverse() const override { return new Spawn(reversed(strands_)); }

    void startWithTarget(Node* target) override {
        unfinished_.assign(strands_.begin(), strands_.end());
        for (Action* strand : unfinished_)
            strand->startWithTarget(target);
    }

    void seek(double time, const bool& cancelled) override {
        for (Action*& strand : unfinished_) {
            // A strand that has ended is dropped, so that later ticks don't replay its end; a call
            // in it would otherwise run again on each tick until the longest strand is done.
            if (strand && !cancelled && strand->playUntil(time, cancelled)) strand = nullptr;
        }
    }

    void stop() override {
        for (Action* strand : unfinished_) {
            if (strand) strand->stop();
        }
    }

private:
    Actions strands_;
    /// Null where a strand has ended.
    std::vector<Action*> unfinished_;
};

class Targeted final : public Action {
public:
    Targeted(Weak<Node> node, ActionPtr inner)
        : Action(inner->getDuration()), node_(std::move(node)), inner_(std::move(inner)) {}

    ActionPtr clone() const override { return new Targeted(node_, inner_->clone()); }
    ActionPtr reverse() const override { return new Targeted(node_, inner_->reverse()); }

    void startWithTarget(Node*) override {
        if (node_) inner_->startWithTarget(node_);
    }
    void seek(double time, const bool& cancelled) override {
        // The strong reference keeps the node alive during the seek, even if a callback in the
        // inner action removes it.
        if (const Ref<Node> held = node_.get()) inner_->seek(time, cancelled);
    }
    void stop() override {
        if (node_) inner_->stop();
    }

private:
    Weak<Node> node_;
    ActionPtr inner_;
};

using Curve = std::function<float(float)>;

/// The curve run backwards, which turns an ease in into its ease out.
Curve mirrored(Curve curve) {
    // Applying it twice gives the first curve back. Reversing an eased action mirrors its curve so
    // that the motion retraces itself: for t * t, the mirror at 0.25 is 0.4375, which puts the
    // reversed inner action at 0.5625, or 0.75 squared.
    return [curve = std::move(curve)](float t) { return 1 - curve(1 - t); };
}

class Ease final : public Action {
public:
    Ease(ActionPtr inner, Curve curve)
        : Action(inner->getDuration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

    ActionPtr clone() const override { return new Ease(inner_->clone(), curve_); }
    ActionPtr reverse() const override { return new Ease(inner_->reverse(), mirrored(curve_)); }

    void startWithTarget(Node* target) override { inner_->startWithTarget(target); }
    void seek(double time, const bool& cancelled) override {
        const float seconds = getDuration();
        // The curve bends time, not values: t * t on a 2 second action at 1 second seeks the inner
        // one to 0.5. It calls seek because playUntil would clamp a curve that overshoots. At the
        // end the exact duration is passed, which also avoids dividing by a duration of 0.
        inner_->seek(time >= seconds ? seconds : curve_(static_cast<float>(time) / seconds) * seconds, cancelled);
    }
    void stop() override { inner_->stop(); }

private:
    ActionPtr inner_;
    Curve curve_;
};

// Dips below 0 before it rises to 1: at t = 0.5 it gives about -0.088.
float backIn(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

// The tolerance lets an action end on the tick that falls just short of its duration through
// rounding. A chain's next step can then be asked for a slightly negative time, which is raised to
// 0. An infinite duration is not reached by a finite time.
bool Action::playUntil(double time, const bool& cancelled) {
    const bool ends = time + timeTolerance >= duration_;
    seek(ends ? duration_ : std::max(time, 0.0), cancelled);
    return ends;
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    std::erase(steps, nullptr);
    return new Chain(std::move(steps), 1);
}

ActionPtr spawn(std::vector<ActionPtr> strands) {
    std::erase(strands, nullptr);
    return new Spawn(std::move(strands));
}

// A null action gives null, which an enclosing sequence or spawn leaves out. With 0 times the
// chain ends without playing its step.
ActionPtr repeat(ActionPtr action, int times) {
    return action ? new Chain({std::move(action)}, times) : nullptr;
}
ActionPtr repeatForever(ActionPtr action) {
    return action ? new Chain({std::move(action)}, INFINITY) : nullptr;
}
ActionPtr targeted(Node* target, ActionPtr action) {
    return action ? new Targeted(target, std::move(action)) : nullptr;
}
ActionPtr after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

// The action must not be null, since Ease reads its duration at once.
ActionPtr easeIn(ActionPtr action, float rate) {
    return new Ease(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

// This takes the root, not the mirrored curve: at rate 2, t = 0.25 gives 0.5. The rate must not be
// 0.
ActionPtr easeOut(ActionPtr action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}
ActionPtr easeBackIn(ActionPtr action) {
    return new Ease(std::move(action), backIn);
}
ActionPtr easeBackOut(ActionPtr action) {
    return new Ease(std::move(action), mirrored(backIn));
}

ActionPtr easeExponentialOut(ActionPtr action) {
    // At t = 1 the formula gives about 0.999; Ease::seek closes the gap by passing the full
    // duration at the end.
    return new Ease(std::move(action), [](float t) { return 1 - std::exp2(-10 * t); });
}

}  // namespace engine
