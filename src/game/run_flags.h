#pragma once

#include <string>

namespace zephra::game {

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

// What the game reads of the run of games around it. The scheduled-games
// and playoffs screens (src/season) and the opening screen (src/shell),
// which stand above the game, write it.
struct RunFlags {
  bool AutoPlayActive = false;  // a game of the scheduled-games run has been taken
  int CurrentGameOfDay = 1;     // the game of the day of the game taken, at least 1
  DoubleHeaderFirstGame DoubleHeader;
  // The playoffs window quick-plays its games: no game-over notice.
  bool PlayoffQuickPlay = false;
  // The playoff series being played: its number 1..15, its round (0 until
  // known) and its games played.
  int PlayoffSeriesIndex = 0;
  int PlayoffRound = 0;
  int SeriesGamesPlayed = 0;
  // The opening screen's news (or autoplay) has refreshed the league since a
  // game was last started from the menus.
  bool NewsRefreshed = false;
};

// The run's flags, one instance; reset with the game state and with the
// scheduled-games screen's state.
RunFlags& Run();

}  // namespace zephra::game
