#pragma once

// Draws that change only what a window shows, never a result (a drawing's
// pick, a sound's variant), come from a second generator that `SeedRandom`
// seeds with the game's, so a game watched on screen draws from the game's
// generator exactly as one played without a screen.
namespace zephra::store {

// A whole number 1..n, each with chance 1/n; n of 0 or 1 gives 1.
int DisplayRandomInt(int n);
// A single-precision value in [0, 1).
float DisplayRandomFraction();

class DrawSource;
// Offers the display draws to `source` first (a test's script); nullptr
// leaves them to the display generator.
void SetDisplayDrawSource(DrawSource* source);

}  // namespace zephra::store
