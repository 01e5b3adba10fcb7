// The actions that change one thing about a node.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/graphics/Sprite.h"

namespace engine {
namespace {

/// Applies a progress. It is made when the action starts, from the node as it is then.
using Step = std::function<void(float t)>;
using Start = std::function<Step(Node* node)>;
using Opposite = std::function<ActionPtr()>;

// The recipe describes the change, and starting it on a node makes the step that carries it out.
// Starting again makes a fresh step from the node's state at that moment, which is how a repeated
// moveBy continues from where the last round ended.
class Tween final : public IntervalAction {
public:
    Tween(float seconds, Start start, Opposite opposite = {})
        : IntervalAction(seconds), recipe_(std::make_shared<Recipe>(Recipe{std::move(start), std::move(opposite)})) {}

    ActionPtr clone() const override { return new Tween(*this); }
    ActionPtr reverse() const override { return recipe_->opposite ? recipe_->opposite() : clone(); }
    // The node is handed to the recipe and not to the base class, so getTarget() stays null here
    // and steps keep the node they need. Calling update before this would invoke an empty
    // function, which throws.
    void startWithTarget(Node* target) override { step_ = recipe_->start(target); }
    void update(float progress) override { step_(progress); }

private:
    struct Recipe {
        Start start;
        Opposite opposite;
    };

    // Shared by all copies and not changed after construction. Steps may hold references into it,
    // as those of travel and animate do, so it has to live as long as step_.
    std::shared_ptr<const Recipe> recipe_;
    Step step_;
};

class Instant final : public Action {
public:
    using Effect = std::function<void(Node*)>;

    // The opposite is a plain function pointer, called on reversal. showSelf and hideSelf can thus
    // name each other without building each other endlessly.
    explicit Instant(Effect effect, ActionPtr (*opposite)() = nullptr)
        : Action(0), effect_(std::move(effect)), opposite_(opposite) {}

    ActionPtr clone() const override { return new Instant(*this); }
    ActionPtr reverse() const override { return opposite_ ? opposite_() : clone(); }
    // The effect runs at each seek, whatever the time. Callers get a single run because a duration
    // of 0 makes the first playUntil report the end.
    void seek(double, const bool&) override { effect_(getTarget()); }

private:
    Effect effect_;
    ActionPtr (*opposite_)();
};

class Blink final : public IntervalAction {
public:
    Blink(float seconds, int times) : IntervalAction(seconds), times_(static_cast<float>(times)) {}

    ActionPtr clone() const override { return new Blink(*this); }
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        wasVisible_ = target->isVisible();
    }
    void update(float progress) override {
        // Each blink is hidden for its first half and visible for the second: with 2 blinks,
        // progress 0.1 gives 0.2, hidden, and 0.3 gives 0.6, visible. The end restores what was
        // there at the start, so a hidden node ends hidden.
        getTarget()->setVisible(progress < 1 ? std::fmod(progress * times_, 1.0f) > 0.5f : wasVisible_);
    }
    // Without this, a blink cut short in a hidden half would leave the node invisible.
    void stop() override { getTarget()->setVisible(wasVisible_); }

private:
    float times_;
    bool wasVisible_ = true;
};

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    // Adding 0.5 rounds to the nearest value, so halfway from 0 to 255 is 128. The clamp comes
    // before the cast because an overshooting ease can leave the byte's range, where the
    // conversion is undefined.
    return static_cast<std::uint8_t>(std::clamp(std::lerp(float(from), float(to), t) + 0.5f, 0.0f, 255.0f));
}

/// Where a node that started at `from` is at progress t.
using Path = std::function<Vec2(Vec2 from, float t)>;

/// Follows a path, shifted by whatever else moves the node meanwhile.
ActionPtr travel(float seconds, Path path, Opposite opposite = {}) {
    const auto start = [path = std::move(path)](Node* node) -> Step {
        // path is held by reference into the closure stored in the tween's recipe, which outlives
        // the step. The lambda is mutable because last and drift change from one update to the
        // next.
        return [&path, node, from = node->getPosition(), last = node->getPosition(), drift = Vec2{}](float t) mutable {
            // Whatever moved the node since the last update is added to drift. On a path from x =
            // 0 to 100, if another action has added 5 by the halfway point, the node is put at 55.
            // A moveTo therefore ends at its point plus the drift.
            drift += node->getPosition() - last;
            last = path(from, t) + drift;
            node->setPosition(last);
        };
    };
    return new Tween(seconds, start, std::move(opposite));
}

// A parabola for each jump, which peaks at height in the middle. With 2 jumps of height 40, t =
// 0.25 gives phase 0.5 and 40; at t = 1 the phase wraps to 0, so the node lands. With 0 jumps the
// result stays 0.
Vec2 hop(float height, int jumps, float t) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

// Blends neighbouring points repeatedly until one is left, which gives a at t = 0 and d at t = 1.
Vec2 bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const Vec2 middle = mix(b, c, t);
    return mix(mix(mix(a, b, t), middle, t), mix(middle, mix(c, d, t), t), t);
}

/// Takes a property from its present value to the one that `goal` makes of it.
template <class Get, class Goal, class Set>
ActionPtr change(float seconds, Get get, Goal goal, Set set, Opposite opposite = {}) {
    const auto start = [=](Node* node) -> Step {
        // The start value and the goal are fixed here, at the start. Unlike travel, updates ignore
        // changes made meanwhile, so of two such actions on one property the one played later in a
        // tick wins.
        const auto from = std::invoke(get, node);
        return [=, to = goal(from)](float t) { set(node, from, to, t); };
    };
    return new Tween(seconds, start, std::move(opposite));
}

ActionPtr turn(float seconds, std::function<float(float)> goal, Opposite opposite = {}) {
    const auto set = [](Node* node, float from, float to, float t) { node->setRotation(std::lerp(from, to, t)); };
    return change(seconds, &Node::getRotation, std::move(goal), set, std::move(opposite));
}

ActionPtr resize(float seconds, std::function<Vec2(Vec2)> goal, Opposite opposite = {}) {
    // Both axes travel as one value, so a single tween can scale them by different amounts.
    const auto get = [](Node* node) { return Vec2{node->getScaleX(), node->getScaleY()}; };
    const auto set = [](Node* node, Vec2 from, Vec2 to, float t) {
        const Vec2 scale = mix(from, to, t);
        node->setScale(scale.x, scale.y);
    };
    return change(seconds, get, std::move(goal), set, std::move(opposite));
}

ActionPtr fade(float seconds, std::uint8_t opacity, Opposite opposite = {}) {
    const auto set = [](Node* node, std::uint8_t from, std::uint8_t to, float t) {
        node->setOpacity(mix(from, to, t));
    };
    return change(
        seconds, &Node::getOpacity, [=](auto) { return opacity; }, set, std::move(opposite));
}

Step fillBar(Node* node, std::optional<float> from, float to) {
    auto* bar = dynamic_cast<ProgressTimer*>(node);
    // On a node that is not a ProgressTimer the action changes nothing, but its time still passes.
    if (!bar) return [](float) {};
    // Without a given start, the bar's percentage at the moment the action starts is used.
    return [bar, to, start = from.value_or(bar->getPercentage())](float t) {
        bar->setPercentage(std::lerp(start, to, t));
    };
}

}  // namespace

ActionPtr call(std::function<void()> function) {
    return new Instant([function = std::move(function)](Node*) {
        // An empty function is allowed and does nothing.
        if (function) function();
    });
}

ActionPtr showSelf() {
    return new Instant([](Node* node) { node->setVisible(true); }, hideSelf);
}
ActionPtr hideSelf() {
    return new Instant([](Node* node) { node->setVisible(false); }, showSelf);
}
ActionPtr placeAt(Vec2 position) {
    return new Instant([position](Node* node) { node->setPosition(position); });
}
ActionPtr removeSelf() {
    // ActionRunner::play, or Targeted::seek for another node, holds a reference meanwhile, so the
    // node is not destroyed in the middle of its own action.
    return new Instant([](Node* node) { node->removeFromParent(); });
}

ActionPtr delay(float seconds) {
    // The step does nothing; the tween is there for its duration.
    return new Tween(seconds, [](Node*) { return [](float) {}; });
}

ActionPtr moveTo(float seconds, Vec2 position) {
    return travel(seconds, [=](Vec2 from, float t) { return mix(from, position, t); });
}

ActionPtr moveBy(float seconds, Vec2 offset) {
    // A jump with no height and no jumps is a straight line, and it brings its opposite along.
    return jumpBy(seconds, offset, 0, 0);
}

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return travel(seconds, [=](Vec2 from, float t) { return mix(from, position, t) + hop(height, jumps, t); });
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    const auto path = [=](Vec2 from, float t) { return from + offset * t + hop(height, jumps, t); };
    // The offset is negated but the height is not, so the way back arcs to the same side. The
    // opposite is built on request, since building it at once would recurse without end.
    return travel(seconds, path, [=] { return jumpBy(seconds, -offset, height, jumps); });
}

ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(seconds, [=](Vec2 from, float t) { return bezier(from, control1, control2, end, t); });
}

ActionPtr bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    const auto path = [=](Vec2 from, float t) { return from + bezier({}, control1, control2, end, t); };
    // Seen from the end point, the controls swap places and are measured from there. Controls (20,
    // 50) and (80, 50) with end (100, 0) become (-20, 50) and (-80, 50) with end (-100, 0).
    return travel(seconds, path, [=] { return bezierBy(seconds, control2 - end, control1 - end, -end); });
}

ActionPtr rotateTo(float seconds, float degrees) {
    // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node turns on to
    // 370 and not back through 340 degrees; the final rotation may thus lie outside 0 to 360.
    return turn(seconds, [=](float from) { return from + std::remainder(degrees - from, 360.0f); });
}

ActionPtr rotateBy(float seconds, float degrees) {
    const auto goal = [=](float from) { return from + degrees; };
    return turn(seconds, goal, [=] { return rotateBy(seconds, -degrees); });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}
ActionPtr scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

ActionPtr scaleTo(float seconds, float x, float y) {
    return resize(seconds, [=](Vec2) { return Vec2{x, y}; });
}

ActionPtr scaleBy(float seconds, float x, float y) {
    const auto goal = [=](Vec2 from) { return Vec2{from.x * x, from.y * y}; };
    // The opposite divides by the factors, so neither may be 0 if the action is to be reversed.
    return resize(seconds, goal, [=] { return scaleBy(seconds, 1 / x, 1 / y); });
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return fade(seconds, opacity);
}
ActionPtr fadeIn(float seconds) {
    // It starts from the present opacity, not from 0: a node at 200 goes from 200 to 255. To fade
    // in from nothing, the opacity has to be 0 beforehand.
    return fade(seconds, 255, [=] { return fadeOut(seconds); });
}
ActionPtr fadeOut(float seconds) {
    return fade(seconds, 0, [=] { return fadeIn(seconds); });
}

ActionPtr tintTo(float seconds, Color color) {
    const auto set = [](Node* node, Color from, Color to, float t) {
        node->setColor({mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t)});
    };
    return change(
        seconds, &Node::getColor, [=](Color) { return color; }, set);
}

ActionPtr blink(float seconds, int times) {
    return new Blink(seconds, times);
}

ActionPtr animate(std::vector<std::string> frames, float secondsPerFrame) {
    const int count = static_cast<int>(frames.size());
    const auto start = [frames, count](Node* node) -> Step {
        return [&frames, count, sprite = dynamic_cast<Sprite*>(node), shown = -1](float t) mutable {
            // With 4 frames, t = 0.5 gives index 2, and t = 1 gives 4, which is cut to 3. The
            // lower bound catches an ease that dips below 0. With no frames, due is -1 and equals
            // the initial shown, so nothing is looked up.
            const int due = std::min(static_cast<int>(std::max(t, 0.0f) * static_cast<float>(count)), count - 1);
            // The frame is set when the index changes, not on each update.
            if (sprite && std::exchange(shown, due) != due) sprite->setSpriteFrame(frames[due]);
        };
    };
    const auto backwards = [frames, secondsPerFrame] {
        return animate({frames.rbegin(), frames.rend()}, secondsPerFrame);
    };
    return new Tween(static_cast<float>(count) * secondsPerFrame, start, backwards);
}

// For "coin_%02d.png", 0 and 4 this gives coin_00.png to coin_03.png. The count must not be
// negative, since reserve takes an unsigned size.
std::vector<std::string> frameNames(const std::string& pattern, int first, int count) {
    std::vector<std::string> names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.push_back(format(pattern, first + i));
    return names;
}

ActionPtr countFloat(float seconds, float from, float to, std::function<void(float)> report) {
    const auto start = [=](Node*) { return [=](float t) { notify(report, std::lerp(from, to, t)); }; };
    // start already holds its own copy of report, so the parameter can be moved into the opposite,
    // which counts from to back to from.
    return new Tween(seconds, start, [=, report = std::move(report)] { return countFloat(seconds, to, from, report); });
}

ActionPtr progressTo(float seconds, float percent) {
    // It has no opposite, because the starting percentage is unknown until it starts; reversing
    // gives a copy.
    return new Tween(seconds, [=](Node* node) { return fillBar(node, std::nullopt, percent); });
}

ActionPtr progressFromTo(float seconds, float from, float to) {
    const auto start = [=](Node* node) { return fillBar(node, from, to); };
    return new Tween(seconds, start, [=] { return progressFromTo(seconds, to, from); });
}

}  // namespace engine
