#pragma once

#include <string>
#include <vector>

#include "store/basics/grid_table.h"

// The game logs among a chosen set of teams: one row per played game with
// the season series after it, and one row per pairing with its wins by
// park and its runs, hits and errors each way.
namespace zephra::season {

inline constexpr char kTooFewTeams[] = "You must select 2 or more teams!";
inline constexpr char kTooFewTeamsTitle[] = "Invalid Selection!";
inline constexpr char kNoTeamGames[] = "No matches found!";
inline constexpr char kNoTeamGamesTitle[] = "No Matches";

struct TeamVsTeamLogs {
  store::GridTable Grid;     // 8 columns, row 0 the headings
  store::GridTable SumGrid;  // 7 columns
  // `RowBoxFiles`: the box-score base name of each `Grid` row, "" for row 0.
  std::vector<std::string> RowBoxFiles;
  std::string Message, Title;  // the refusal, when there is one
};

// Empty grids with their headings.
TeamVsTeamLogs EmptyTeamVsTeamLogs();

// The build over the played games in memory: `teams` in list order with
// `selected` beside them; `mustInclude` a team every game must have, 0 for
// none.
TeamVsTeamLogs BuildTeamVsTeam(const std::vector<int>& teams, const std::vector<bool>& selected, int mustInclude);

// "View/Print": the pairings, an empty line, the games.
std::vector<std::string> TeamVsTeamReport(const TeamVsTeamLogs& logs);

}  // namespace zephra::season
