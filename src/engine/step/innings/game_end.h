#pragma once

namespace zephra::engine {

// From the last scheduled inning on: the home side ahead after the top half
// or at any moment of the bottom half, or the visitors ahead after the
// bottom half, ends the game, and the player of the game is named.
void CheckGameEnd();

// In an exhibition game from the 7th inning on, a starter in line for the
// win who has recorded fewer than 15 outs gives it to his best reliever.
void ApplyExhibitionWinRule();

}  // namespace zephra::engine
