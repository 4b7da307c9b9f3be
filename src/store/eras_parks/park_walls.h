#pragma once

namespace zephra::store {

// Readies the current park for a game: its label positions on the game
// screen are set to the layout of its picture (the game's picture while a
// game is on), or to the defaults when no layout matches.
void SetDefaultParkWalls();

}  // namespace zephra::store
