#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "reports/csv_save.h"
#include "reports/team/team_grid.h"
#include "reports/team_loader.h"

// The league reports `BBLEAGUEreports` without their window: the team
// comparison grid with its footer, its text and its sort.
namespace zephra::reports {

// `ReportList`'s positions.
enum class CompareKind { Batting = 0, BattingPlus = 1, Pitching = 2, Fielding = 3 };

inline constexpr std::array<const char*, 4> kCompareKindTexts{"Batting", "Batting+", "Pitching", "Fielding"};
inline constexpr std::array<const char*, 2> kCompareStatTexts{"Real Stats", "Replay Stats"};
inline constexpr std::array<const char*, 2> kCompareSeasonTexts{"Regular Season", "Playoffs"};
inline constexpr std::array<const char*, 2> kCompareTotalsTexts{"Average/Team", "League Total"};

// The grid's design width; column widths are fractions of it.
inline constexpr int kCompareGridWidth = 14000;

struct LeagueReportsState {
  int ReportIndex = 0;  // `ReportList`
  int StatsIndex = 1;   // `Zlist`; -1 no selection
  int SeasonIndex = 0;  // `RegularPlayoffList`
  int TeamsIndex = 0;   // `LeagueList`
  int TotalsIndex = 0;  // `LeagueTotalsList`
  // `Grid` (row 0 the headings, one row per team) and `FooterGrid` in its Footer.
  TeamGrid Grid;
  int LastSortColumn = 0;
  int LastSortOrder = 0;  // 1 ascending, 2 descending
};

LeagueReportsState& LeagueReports();

// `LeagueList`: "All Teams", both league names, then every division as
// league name "-" division name.
std::vector<std::string> LeagueListEntries();

// `DISPLAYgrid`: rebuilds the grid and its footer from the lists. The
// playoff view loads each chosen team once to sum its players' playoff
// lines and writes the club totals to "TeamPlf"; the league's team table
// is left as it was.
void DISPLAYgrid(const TeamLoader& load);

// `PrintTeamCompare`: the grid as report lines, the footer after an empty
// line under "Average/Team".
void PrintTeamCompare(std::vector<std::string>& out);

// A click on a column while the heading row or the first team row is
// current: every team row sorted by it, alternating the direction.
void SortCompareGrid(int column);

// "View/Print": the grid's text into the report file, shown as "LEAGUE".
void ViewPrintTeamCompare();

// What "CSV" hands the CSV window: every cell and width of the grid.
CsvGrid TeamCompareCsv();

}  // namespace zephra::reports
