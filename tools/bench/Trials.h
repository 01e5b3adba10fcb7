/// The benchmark's trials. Each prints its rows, and needs a process of its own: the game is launched once in each.
#pragma once

namespace dunmarrow::bench {

/// Without the game and without a budget: for comparing one change to the engine with another.
void engineAlone();
/// The real program in real time: its launch, and what it does while minimised.
void launchAndMinimise();
/// Ten rows, on which thirty fellows walk and fight.
void busyBoard();
/// From the first launch through the opening and the tutorial, then every menu, senseless taps and lost runs.
void newPlayer();
/// A champion's way through all the stages and stories.
void wholeGame();
void installedSize();

}  // namespace dunmarrow::bench
