#pragma once

#include "reports/encyclopedia/grids/season_search.h"
#include "store/basics/grid_table.h"

// The team-season list of the encyclopedia window's team tab.
namespace zephra::reports {

inline constexpr int kMaxFoundTeams = 10000;

// `SeasonDisplayTeam`: the current encyclopedia's team seasons that pass the
// filter, in the batting, pitching, fielding or general layout, with a TOT
// line for one season's clubs; stat set 2 throughout. "Real" becomes
// "Replay" and a ratings choice "Team" in `boxes`. `gridWidth` (twips)
// scales the column widths.
void SeasonDisplayTeam(EncyclopediaSearch& search, store::GridTable& grid, EncyclopediaBoxes& boxes, int gridWidth);

}  // namespace zephra::reports
