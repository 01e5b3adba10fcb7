/// Playing on the board with the finger.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace dunmarrow::drive {

class Session;

/// Whether a board is on the screen and would let a route be drawn now.
bool boardAwaitsRoute();
/// The middle of a cell on the screen. Throws `Failure` when there is no such cell.
engine::Vec2 cellPoint(int cell);
/// Puts the finger down on the first cell and drags it through the others, without lifting it.
void dragThrough(Session& session, const std::vector<int>& cells);

/// The bot's move: draws a good route, or the tutorial's own, and lets go. False when no board awaits one.
bool playBoardTurn(Session& session);

}  // namespace dunmarrow::drive
