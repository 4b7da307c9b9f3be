#pragma once

#include <string>
#include <vector>

#include "store/stats/game_log_filter.h"
#include "store/basics/grid_table.h"

// A player's game logs: one row per played game of his club in whose box
// he is listed, his batting line in one grid and, where he pitched, his
// pitching line in the other, with notes and running totals.
namespace zephra::season {

struct GameLogRequest {
  int Team = 0;          // his club
  int PlayerNumber = 0;  // his record number in "BBPLAYER"
  int Slot = 0;          // his roster slot; decides only boxes that name no number
  bool Regular = true;   // league games taken
  bool Playoffs = false;
  // The date range as list indexes: month k + 1, day k + 1.
  int FirstMonth = 0, FirstDay = 0, LastMonth = 11, LastDay = 30;
  store::GameLogLimits Limits;
  bool OldestFirst = false;  // `GameLogSortChoice` 1
};

struct PlayerGameLogs {
  // `BattingGames`, `PitchingGames`: played-game numbers in listing order.
  std::vector<int> BattingGames;
  std::vector<int> PitchingGames;
  // Row 0 holds the headings (height 0: the strips show them); a row a
  // filter hides has height 0. Column 0 holds the game number.
  store::GridTable BatGrid;
  store::GridTable PitchGrid;
};

// `DisplayPlayer`'s work over the played games in memory and their box
// files. No batting game means the player has not played.
PlayerGameLogs BuildPlayerGameLogs(const GameLogRequest& request);

// The message for a player without a game, from his third name.
std::string NoGamesMessage(const std::string& thirdName);
inline constexpr char kNoGamesTitle[] = "No Games Played!";

// The "View/Print/Disk" report of one log: its title line, an empty line,
// the headings and every shown row, each cell right-aligned in the width
// its heading gives.
std::vector<std::string> GameLogReport(const std::string& nameLabel, const store::GridTable& grid);

// Innings from outs as the logs write them: "2.1" (7 outs), "0.0".
std::string LogInnings(int outs);

}  // namespace zephra::season
