/// Bringing the game into a pose for a screenshot.
#include "drive/Bot.h"
#include "drive/Session.h"
#include "drive/Sight.h"
#include "drive/board/BoardPlay.h"
#include "drive/board/RoutePlanner.h"
#include "framework/Game.h"

namespace dunmarrow::drive {
namespace {

/// As `playUntil`, but for at most `Session::patience`, however far the game gets meanwhile: a bot that keeps winning
/// would otherwise play on for ever towards what never comes.
void playAtMostUntil(Session& session, const std::function<bool()>& done, const std::string& what) {
    const double end = session.host().secondsPassed() + Session::patience;
    playUntil(session, [&] {
        if (done()) return true;
        if (session.host().secondsPassed() >= end) throw Failure("waited in vain for " + what);
        return false;
    });
}

void playUntilPicture(Session& session, const Arguments& arguments) {
    playAtMostUntil(
        session, [&] { return !shownSprites(arguments[0]).empty(); }, "that picture");
}

void playUntilTurn(Session& session, const Arguments&) {
    playAtMostUntil(session, boardAwaitsRoute, "a board that awaits a route");
}

/// Draws the bot's route, and keeps the finger down on its end.
void trace(Session& session, const Arguments&) {
    if (!boardAwaitsRoute()) throw Failure("no board is waiting for a route");
    dragThrough(session, planRoute());
}

/// Puts the finger on the topmost sprite of that picture.
void hold(Session& session, const Arguments& arguments) {
    const auto sprites = shownSprites(arguments[0]);
    if (sprites.empty()) throw Failure("no such picture is on the screen");
    session.press(middleOf(*sprites.front()));
}

/// Drags what lies in the middle of the screen upwards, and rests before letting go, so that it does not coast.
void scroll(Session& session, const Arguments& arguments) {
    session.press(Game::SCREEN_CENTER + Vec2{-70, -100});
    session.move(Game::SCREEN_CENTER + Vec2{-70, toNumber(arguments[0]) - 100});
    session.wait(0.3);
    session.release();
    session.wait(0.5);
}

const CommandFamily posing{
    {"play until", "PICTURE", When::AfterLaunch, playUntilPicture},
    {"play to-turn", "", When::AfterLaunch, playUntilTurn},
    {"trace", "", When::AfterLaunch, trace},
    {"hold", "PICTURE", When::AfterLaunch, hold},
    {"scroll", "DISTANCE", When::AfterLaunch, scroll},
};

}  // namespace
}  // namespace dunmarrow::drive
