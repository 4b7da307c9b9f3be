#pragma once

namespace zephra::store {
class FileError;
}

namespace zephra::engine {

// A failed save is told once per game, not at every pitch; the game goes on.
void TellSaveFailed(const store::FileError& error);

// Saves the game on screen in the box-score file form under
// `AutosaveFileName` (the current play's default name when it is empty),
// and its film when the league rules ask for films. Does nothing for a game
// that is not on screen, not under way, played on the internet remote or
// between teams of two league folders.
void AutoSaveGame();

// Save the situation after a step, and before a pitch for "Delete Last Play".
void SaveCurrentPlay();
// (SavePreviousPlay is declared with the services the decision calls.)

}  // namespace zephra::engine
