/// The vocabulary of timed behaviour. Times are seconds, and a time of 0 applies the end value at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// Combining. Null steps are left out.
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> strands);
template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest&&... rest) {
    return sequence(std::vector<ActionPtr>{std::move(first), std::forward<Rest>(rest)...});
}
template <class... Rest>
ActionPtr spawn(ActionPtr first, Rest&&... rest) {
    return spawn(std::vector<ActionPtr>{std::move(first), std::forward<Rest>(rest)...});
}
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);
/// Plays `action` on another node; should that node be gone, only the time passes.
ActionPtr targeted(Node* target, ActionPtr action);

// Instants. They are named apart from the `show`, `hide` and `place` that screens have.
ActionPtr call(std::function<void()> function);
ActionPtr showSelf();
ActionPtr hideSelf();
ActionPtr placeAt(Vec2 position);
ActionPtr removeSelf();

ActionPtr delay(float seconds);
/// A delay, then a call.
ActionPtr after(float seconds, std::function<void()> function);

// Movement. All of these add to the present position, so that several sum up.
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);
ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

/// The short way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float x, float y);
ActionPtr scaleBy(float seconds, float factor);
ActionPtr scaleBy(float seconds, float x, float y);

ActionPtr fadeTo(float seconds, std::uint8_t opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color color);
ActionPtr blink(float seconds, int times);

/// Shows the named frames on a sprite one after the other and leaves the last one showing.
/// They are looked up when it starts, so it outlives a reload of the sheets.
ActionPtr animate(std::vector<std::string> frames, float secondsPerFrame);
/// The names that a pattern with one number gives: frameNames("coin_%02d.png", 0, 4).
std::vector<std::string> frameNames(const std::string& pattern, int first, int count);

ActionPtr countFloat(float seconds, float from, float to, std::function<void(float)> report);
/// For a ProgressTimer, in percent.
ActionPtr progressTo(float seconds, float percent);
ActionPtr progressFromTo(float seconds, float from, float to);

ActionPtr easeIn(ActionPtr action, float rate);
ActionPtr easeOut(ActionPtr action, float rate);
ActionPtr easeBackIn(ActionPtr action);
ActionPtr easeBackOut(ActionPtr action);
ActionPtr easeExponentialOut(ActionPtr action);

}  // namespace engine
