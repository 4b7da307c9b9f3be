/*
 * Builds the text from the live game counts, reading them without changing anything.
 */
#include "support/line_score.h"

#include <algorithm>

#include "game/state.h"

namespace zephra::test {

std::string LineScore() {
  const game::GameCounts& c = game::Game().Counts;
  std::string text;
  for (int side = 1; side <= 2; ++side) {
    text += side == 1 ? "visitors" : "home    ";
    for (int inning = 1; inning <= std::min(c.Inning, game::kLineScoreInnings); ++inning) {
      // With side 1 batting in the 9th, side 2 shows its runs for innings 1 to 8 and "x" for the
      // 9th.
      const bool notPlayed = side == 2 && inning == c.Inning && c.BattingSide == 1;
      text += notPlayed ? " x" : " " + std::to_string(c.InningRuns(side, inning));
    }
    text += " | " + std::to_string(c.TeamRuns[side]) + " " + std::to_string(c.TeamHits[side]) + " " +
            std::to_string(c.TeamErrors[side]) + "\n";
  }
  return text;
}

}  // namespace zephra::test
