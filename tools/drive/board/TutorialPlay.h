/// Doing as the tutorial says.
#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace dunmarrow::drive {

class Session;

/// The buttons with a picture that would take a tap. The tutorial never offers more than one.
std::vector<engine::Button*> litButtons();
/// The bot's move: draws the lesson's route, or taps the lit button, or else the king's dialog.
void followTutorial(Session& session);

}  // namespace dunmarrow::drive
