#pragma once

#include "reports/team/team_grid.h"
#include "reports/team/team_reports_state.h"

// The team pitcher grid: the pitchers of side 1's team in one of the two
// pitching kinds, with its totals row.
namespace zephra::reports {

// Fills `grid` for team `team` (loaded in side 1) and stat set 1..3.
void FillPitcherGrid(TeamGrid& grid, int team, int statSet, PitchingKind kind);

// Sorts by a stored column: names, earned-run average, opponents' averages
// and WHIP lowest first, every other column most first.
void SortPitcherGrid(TeamGrid& grid, int column);

// `DisplayPitchingReport` and `PitcherGridSort` on the window's pitcher grid.
void DisplayPitchingReport();
void PitcherGridSort();

// Outs as innings: whole innings, then "." and the thirds when there are any.
std::string InningsText(long long outs);

}  // namespace zephra::reports
