#pragma once

#include "reports/team/team_grid.h"
#include "reports/team/team_reports_state.h"

// The team batter grid: the players of side 1's team in one of the four
// batting kinds, with its totals row.
namespace zephra::reports {

// Fills `grid` for team `team` (loaded in side 1) and stat set 1..3 (the
// caller has applied the hidden-real rule). Leaves `StatSet` at `statSet`.
void FillBatterGrid(TeamGrid& grid, int team, int statSet, BattingKind kind, bool pitcherBatting);

// Sorts by a stored column: names ascending, every other column most
// first; "Value" sorts on its plain-number column.
void SortBatterGrid(TeamGrid& grid, BattingKind kind, int column);

// `DisplayBattingReport`: the window's batter grid for `CurrentTeam`, the
// chosen kind and stat set, sorted by the kind's stored column (by name
// while the website export reads it). Nothing while the window loads.
void DisplayBattingReport();
// `BatterGridSort`: sorts the window's batter grid by the kind's stored column.
void BatterGridSort();

}  // namespace zephra::reports
