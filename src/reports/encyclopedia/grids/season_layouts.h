#pragma once

#include <string>

#include "reports/encyclopedia/season_filter.h"
#include "store/basics/grid_table.h"
#include "store/records/players/player_record.h"

// The six layouts of the player-season grid: headings and widths, a row per
// found season, and the TOT line of a batting or pitching display.
namespace zephra::reports {

// The text of `ReportList` for the layout.
const char* ReportText(EncReport report);

// What the pitching rows add up for the TOT line.
struct PitchingTotals {
  long long AgainstAB = 0;
  long long ER = 0;
};

// Columns, headings and widths of the layout on a grid of one row.
void SetSeasonHeadings(store::GridTable& grid, EncReport report);

// Fills data row `row` with the season, read in stat set `statSet`; the
// fielding layout adds a row per further position (only `position` when
// one is chosen). Returns the rows filled. Batting and pitching rows read
// the statistics line of side 1, slot 1, where the caller has put `p`.
int FillSeasonRow(store::GridTable& grid, int row, const store::PlayerRecord& p, EncReport report, int statSet,
                  int position, PitchingTotals& totals);

// Appends the TOT line of the batting or pitching layout.
void AddTotLine(store::GridTable& grid, EncReport report, const PitchingTotals& totals);

// The outs of an innings cell: "123.1" is 370.
long long OutsOf(const std::string& cell);
// Innings of a total line: "333.1" for 1000 outs, "333" for 999.
std::string InningsTotalText(long long outs);

// The trimmed "Last,First" and the layout's hand mark.
std::string SeasonName(const store::PlayerRecord& p, EncReport report);
// The clutch rating the real pitching line suggests, 0..10.
int ClutchEstimate(const store::PlayerRecord& p);

}  // namespace zephra::reports
