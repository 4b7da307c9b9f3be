#pragma once

#include <string>
#include <vector>

// The out-of-town scoreboard: the day's other games as the league ticker
// has them at this game's clock time.
namespace zephra::narration {

// One grid row: the inning, the score, the pitching; a spacer row is the
// empty, half-high row after each game.
struct ScoreboardRow {
  std::string Inning;
  std::string Score;
  std::string Pitching;
  bool Spacer = false;
};

// Three rows per other game (its first snapshot at this game's clock, or
// its final one from before it); none in an internet game or from an empty
// ticker. The header row is the window's.
std::vector<ScoreboardRow> TickerScoreboardRows();

}  // namespace zephra::narration
