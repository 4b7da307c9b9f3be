#pragma once

#include <optional>
#include <string>

// The team's game list `BoxList`, the hidden daily starters grid and
// "View/Print Game Scores".
namespace zephra::reports {

inline constexpr char kShortGameListHeader[] = "  Date    Opponent";
inline constexpr char kGameListHeader[] =
    "  Date    Opponent         Score       Record    Win             Loss            Save";

// `TeamReportsDisplayDailyStartGrid`: every scheduled game of team
// `SideTeam(CurrentSide)` with both daily starters. Each opponent's manager
// records are read once; his pitchers come from the league's players in
// memory.
void TeamReportsDisplayDailyStartGrid();

// `BuildBoxList`: the played games of `CurrentTeam` in the game-log order
// of the setup, then, after a separator, its unplayed games by date (with
// the starters when the league uses daily lineups).
void BuildBoxList();

// The box score behind line `row` (from 0) of the game list: the played
// game's record number, its box-score base name and box-format mark. None
// for the separator, an unplayed game, a short line, or a stored name that
// is not a box-score name.
struct ListedBox {
  int Game = 0;
  std::string BoxFile;
  int LayoutMarker = 0;
};
std::optional<ListedBox> BoxOfLine(int row);

// Writes the report file: the list's heading, then every line of the list.
void WriteGameScores();

}  // namespace zephra::reports
