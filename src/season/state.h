#pragma once

#include <string>
#include <vector>

// The scheduled-games and playoffs screens' program-wide state, one instance.
namespace zephra::season {

// The weather of today's first game between the same two teams, read from
// its box score when the second game of a double header is started.
struct DoubleHeaderFirstGame {
  bool Found = false;  // the first game was played and its box score read
  int Temperature = 0;
  int WindSpeed = 0;
  std::string WindDirection;  // as the box score holds it, trimmed
  std::string Precipitation;
};

// A run of marked scheduled games: its flags from game to game.
struct AutoplayRun {
  bool AutoPlayTimerOn = false;  // the run goes on from game to game
  bool AutoPlayActive = false;   // a game of the run has been taken
  bool AnyGameSelected = false;
  // The selection was called by the run itself, not by a command.
  bool TimerContinuation = false;
  bool PauseRequested = false;
  bool SingleGameRun = false;  // started by a tile's Auto button: no closing message
  bool SkipNextDayJump = false;
  // Set by the live frame of an unattended game.
  bool AutoPlayPaused = false;
  bool ExitRequested = false;
  bool FinishRequested = false;
  int CurrentGameOfDay = 1;  // the game of the day of the game taken, at least 1
  bool DoubleHeaderGame = false;  // the game taken is a later game of a double header already begun
  bool DoubleHeaderFlag = false;  // the game taken is the first of a double header still to finish
  // Marked games the run put back unplayed because a team was not a league
  // team; named when the run ends.
  std::vector<int> RefusedGames;
};

struct SeasonState {
  DoubleHeaderFirstGame DoubleHeader;
  AutoplayRun Run;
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
