#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "reports/team/team_grid.h"
#include "reports/team_loader.h"

// The roster analyses without their windows: the figures of a team's tallied
// roster, the league table `BbRosterAnalysis` with its sort and text report,
// and the one-team column of `BbRosterAnalysisTEAM`.
namespace zephra::reports {

// Players, SP/G, RP, positions 2..9, Age, Payroll, Average.
inline constexpr int kRosterFigures = 14;
using RosterFigures = std::array<std::string, kRosterFigures>;

// The cell texts of a team's tallies as they stand.
RosterFigures RosterFiguresOf(int team);

// Every in-league team numbered 1..80 or 201..240, in ascending order of the
// 15-character city (byte order).
std::vector<int> RosterAnalysisTeams();

// Empties the roster tallies.
void ClearRosterProfiles();

// The main menu's opening: the tallies emptied, then every in-league team
// loaded into side 1 and tallied. `CurrentTeam` and `CurrentSide` are
// restored.
void TallyLeagueRosterProfiles(const TeamLoader& load);

struct RosterAnalysisState {
  TeamGrid Grid;               // row 0 the headings, a row per team
  std::vector<int> TeamOrder;  // the teams of rows 1..
  int SortOrder = 0;           // 1 ascending, 2 descending, 0 not sorted yet
};

RosterAnalysisState& RosterAnalysis();

// The league table's design width in twips; column widths are fractions of it.
inline constexpr int kRosterAnalysisGridWidth = 15000;

// `BbRosterAnalysis`'s activation: the table built from the tallies.
void BuildRosterAnalysisGrid();

// A click on a heading: the team rows sorted by the column, numbers as
// numbers, the direction alternating from ascending.
void SortRosterAnalysis(int column);

// The table as report lines, rows in their current order.
std::vector<std::string> RosterAnalysisLines();

// "View/Print": the lines into the report file, shown as "DAILY".
void ViewPrintRosterAnalysis();

// `BbRosterAnalysisTEAM`'s activation: tallies `CurrentTeam` on `CurrentSide`
// (adding to what the tallies hold) and returns the rows' names and figures.
std::vector<std::array<std::string, 2>> TallyTeamRosterAnalysis();

}  // namespace zephra::reports
