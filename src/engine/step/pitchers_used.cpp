/*
 * Compares the player at position 1 with the latest entry alone, so repeated calls within one step
 * add nothing, and a list that has reached 30 stays unchanged.
 */
#include "engine/step/pitchers_used.h"

#include "game/state.h"

namespace zephra::engine {

namespace {

constexpr int kMostPitchers = 30;

}  // namespace

void RegisterPitchersUsed() {
  game::GameState& g = game::Game();
  for (int side = 1; side <= 2; ++side) {
    const int pitcher = g.Counts.Fielders(side, 1);
    if (pitcher == 0) continue;
    int& used = g.PitchersUsedCount[side];
    if (used < 2) {
      used = 1;
      g.PitchersUsed(side, 1) = pitcher;
    }
    if (g.PitchersUsed(side, used) != pitcher && used < kMostPitchers) g.PitchersUsed(side, ++used) = pitcher;
  }
}

}  // namespace zephra::engine
