/// Waiting for, printing and photographing what is on the screen.
#include <cmath>
#include <ostream>

#include "drive/Session.h"
#include "drive/Sight.h"

namespace dunmarrow::drive {
namespace {

// Each check walks the nodes afresh, so text that appears during the wait is noticed.
void untilText(Session& session, const Arguments& arguments) {
    session.waitUntil([&] { return showsText(arguments[0]); }, "that text");
}

void untilButton(Session& session, const Arguments& arguments) {
    // Follows the rule of tappableButtons: an empty name is met by any tappable button.
    session.waitUntil([&] { return !tappableButtons(arguments[0]).empty(); }, "that button");
}

/// One line for each text, so its own line breaks are written as \n.
void printTexts(Session& session, const Arguments&) {
    for (const std::string& text : visibleTexts()) {
        for (const char letter : text) {
            // The one-letter view points at the loop variable, which is fine because it is written
            // out at once.
            session.out() << (letter == '\n' ? std::string_view("\\n") : std::string_view(&letter, 1));
        }
        session.out() << '\n';
    }
}

void printButtons(Session& session, const Arguments&) {
    // These are the buttons that would take a tap at the printed point, listed from the top and
    // then from the left.
    for (const engine::Button* button : tappableButtons()) {
        const engine::Vec2 middle = middleOf(*button);
        // Rounded to whole units, halves away from zero, so 120.5 is printed as 121.
        session.out() << button->getNormalName() << ' ' << std::lround(middle.x) << ' ' << std::lround(middle.y)
                      << '\n';
    }
}

void printSounds(Session& session, const Arguments&) {
    for (const std::string& sound : session.host().soundsStarted()) {
        session.out() << sound << '\n';
    }
}

void shot(Session& session, const Arguments& arguments) {
    if (!writePng(session.picture(), arguments[0])) throw Failure("cannot write that file");
}

// "sounds" reads a list that the host keeps and needs no scene, so it is allowed at any time,
// while the others look at the running game.
const CommandFamily looking{
    {"until text", "TEXT", When::AfterLaunch, untilText},
    {"until button", "PICTURE", When::AfterLaunch, untilButton},
    {"texts", "", When::AfterLaunch, printTexts},
    {"buttons", "", When::AfterLaunch, printButtons},
    {"sounds", "", When::Always, printSounds},
    {"shot", "FILE", When::AfterLaunch, shot},
};

}  // namespace
}  // namespace dunmarrow::drive
