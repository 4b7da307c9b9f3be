/*
 * Builds one text line from the live game state, so that two machines' digests can be compared as
 * plain strings. It reads the state without changing it.
 */
#include "exchange/two_instance/game_digest.h"

#include <algorithm>

#include "game/state.h"
#include "support/line_score.h"

namespace zephra::test {

std::string GameDigest() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  std::string line = "inning " + std::to_string(c.Inning) + " bat " + std::to_string(c.BattingSide) + " outs " +
                     std::to_string(c.Outs) + " count " + std::to_string(c.Balls) + "-" + std::to_string(c.Strikes);
  std::string score = LineScore();
  // The line score has line breaks of its own; as semicolons they keep the digest on one line.
  std::replace(score.begin(), score.end(), '\n', ';');
  line += " | " + score;
  line += " runners";
  for (int base = 1; base <= 3; ++base) line += " " + std::to_string(c.RunnerOnBase[base]);
  for (int side = 1; side <= 2; ++side) {
    line += " | side " + std::to_string(side) + " spot " + std::to_string(c.BattingSpot[side]) + " order";
    for (int spot = 1; spot <= 9; ++spot) {
      line += " " + std::to_string(c.BattingOrder(side, spot)) + "/" + std::to_string(c.BattingOrderPosition(side, spot));
    }
    line += " fielders";
    for (int position = 1; position <= 10; ++position) line += " " + std::to_string(c.Fielders(side, position));
    line += " pitchers";
    // Entries count from 1, and no more than the first 30 are written.
    for (int i = 1; i <= std::min(g.PitchersUsedCount[side], 30); ++i) {
      const int slot = g.PitchersUsed(side, i);
      // A slot outside 0 to 101 is not used as an index: slot 150 is written as 150:-1/-1.
      const bool valid = slot >= 0 && slot <= 101;
      line += " " + std::to_string(slot) + ":" + std::to_string(valid ? g.PitchesThrown(side, slot) : -1) + "/" +
              std::to_string(valid ? g.PitcherBallsThrown(side, slot) : -1);
    }
  }
  return line;
}

}  // namespace zephra::test
