#pragma once

#include "store/basics/display_random.h"

// The animations' draws, all from the display generator, so a watched game
// draws from the game's generator exactly as one played without a screen.
// Each draw is separate, left to right.
namespace zephra::gamescreen {

// R(n): a whole number 1..n.
inline int R(int n) { return store::DisplayRandomInt(n); }
// A uniform value in [0, 1).
inline double Rnd() { return store::DisplayRandomFraction(); }
// a x (rnd - rnd), centred on 0.
inline double Jitter(double a) {
  const double first = Rnd();
  return a * (first - Rnd());
}
// (R(n) - R(n)) x scale, centred on 0.
inline double Jitter(int n, double scale) {
  const int first = R(n);
  return (first - R(n)) * scale;
}
// True with chance 1/n.
inline bool Chance(int n) { return R(n) == 1; }

}  // namespace zephra::gamescreen
