/// The finger.
#include "drive/Session.h"
#include "drive/Sight.h"

namespace dunmarrow::drive {
namespace {

engine::Vec2 toPoint(const Arguments& arguments) {
    constexpr double farthest = 100'000;
    const engine::Vec2 point{toNumber(arguments[0]), toNumber(arguments[1])};
    // The length bounds the distance from the origin, not each coordinate: 80000 80000 is refused,
    // being some 113137 away. Negative coordinates pass.
    if (point.length() > farthest) throw Failure("that point is nowhere near the screen");
    return point;
}

// Counts from 1, so `number` must not be 0, which the check would let through. Of two buttons, 2
// picks `buttons[1]`, and 3 fails with the count in the message.
engine::Vec2 buttonPoint(const std::string& picture, std::size_t number) {
    const auto buttons = tappableButtons(picture);
    if (number <= buttons.size()) return middleOf(*buttons[number - 1]);
    throw Failure((buttons.empty() ? "no" : "only " + std::to_string(buttons.size())) +
                  " such button would take a tap");
}

void tap(Session& session, const Arguments& arguments) {
    const bool hasSecond = arguments.size() == 2;
    // Only two words of which the first is a number make a point. A lone number is taken for a
    // picture's name, and a picture without a number means its first button.
    if (hasSecond && isNumber(arguments[0])) {
        session.tap(toPoint(arguments));
    } else {
        session.tap(buttonPoint(arguments[0], hasSecond ? toInteger(arguments[1], 1) : 1));
    }
}

const CommandFamily touches{
    {"tap", "X|PICTURE [Y|N]", When::AfterLaunch, tap},
    {"press", "X Y", When::AfterLaunch, [](Session& session, auto& words) { session.press(toPoint(words)); }},
    {"move", "X Y", When::AfterLaunch, [](Session& session, auto& words) { session.move(toPoint(words)); }},
    {"release", "", When::AfterLaunch, [](Session& session, auto&) { session.release(); }},
};

}  // namespace
}  // namespace dunmarrow::drive
