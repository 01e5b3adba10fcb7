/*
 * Makes one tutorial move per call, a route or else a tap, so calling it repeatedly carries the
 * lesson on.
 */
#include "drive/board/TutorialPlay.h"

#include "drive/Session.h"
#include "drive/Sight.h"
#include "drive/board/BoardPlay.h"
#include "framework/Game.h"

namespace dunmarrow::drive {

std::vector<Button*> litButtons() {
    std::vector<Button*> buttons = tappableButtons();
    std::erase_if(buttons, [](const Button* button) { return button->getNormalName() == "Ads/none.png"; });
    return buttons;
}

void followTutorial(Session& session) {
    // The board goes first; a button is tapped only when no route is awaited.
    if (playBoardTurn(session)) return;
    const std::vector<Button*> lit = litButtons();
    session.tap(lit.empty() ? Game::SCREEN_CENTER : middleOf(*lit.front()));
}

}  // namespace dunmarrow::drive
