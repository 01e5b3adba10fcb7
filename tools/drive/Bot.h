/// The bot: it plays on from wherever the game is, with nothing but its finger.
#pragma once

#include <functional>

namespace dunmarrow::drive {

class Session;

/// Taps the button that leads on, draws a route or turns a story's page, if the game waits for any of these.
void makeMove(Session& session);

/// Makes a move every so often until `done`. Throws `Failure` when the game gets nowhere for `Session::patience`.
void playUntil(Session& session, const std::function<bool()>& done,
               const std::function<void(Session&)>& move = makeMove);
/// Until that stage has been cleared and the world map, or the ending's result, waits for a tap.
void playThroughStage(Session& session, int stageNumber);

}  // namespace dunmarrow::drive
