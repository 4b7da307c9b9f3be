#pragma once

#include <string>
#include <vector>

#include "reports/team/team_grid.h"

// `PrintGrid`: a team grid as fixed-width report lines, and the team
// totals lines of the "Batting" and "Pitching" kinds.
namespace zephra::reports {

// The grid's rows, the heading row first: names padded or cut to 16 with
// the numbers from column 18 on, each cell right-aligned in its heading's
// print width; the hidden columns left out.
void PrintGridLines(const TeamGrid& grid, std::vector<std::string>& out);

// The team record's totals of stat set 1 or 2 of team `team`, under the
// printed "Standard" batting (pitching) columns.
std::string BattingTotalsLine(int team, int statSet);
std::string PitchingTotalsLine(int team, int statSet);

// `PrintGrid` for print kind 0..5 of team `CurrentTeam` in side 1: the
// grid's lines, then for stat sets 1 and 2 the team totals rebuilt from
// the players (set 1) or tallied (set 2) and, for kinds 1 and 2, the
// totals line. True when a totals line was written: the report file holds
// it without its line end, so the first empty line after the kind ends it.
bool PrintGrid(const TeamGrid& grid, int printKind, int statSet, std::vector<std::string>& out);

}  // namespace zephra::reports
