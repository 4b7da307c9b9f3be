#pragma once

#include <string>

// The scheduled-games and playoffs screens' program-wide state, one instance.
namespace zephra::season {

// The weather and the score of today's first game between the same two
// teams, read from its box score when the second game of a double header is
// started.
struct DoubleHeaderFirstGame {
  bool Found = false;  // the first game was played and its box score read
  int Temperature = 0;
  int WindSpeed = 0;
  std::string WindDirection;  // as the box score holds it, trimmed
  std::string Precipitation;
  int VisitorRuns = 0;
  int HomeRuns = 0;
};

struct SeasonState {
  DoubleHeaderFirstGame DoubleHeader;
  // The playoffs window quick-plays its games: no game-over notice.
  bool PlayoffQuickPlay = false;
  // The playoff series being played: its number 1..15, its round (0 until
  // known) and its games played.
  int PlayoffSeriesIndex = 0;
  int PlayoffRound = 0;
  int SeriesGamesPlayed = 0;
};

SeasonState& Season();

// Puts the scheduled-games screen's state back to its state at start-up.
void ResetSeasonState();

}  // namespace zephra::season
