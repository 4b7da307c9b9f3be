#pragma once

#include <string>
#include <vector>

#include "store/basics/grid_table.h"

// A club's wins, losses, runs and runs allowed by month of the played
// schedule entries, overall, at home and on the road, with a total row.
namespace zephra::season {

inline constexpr int kMonthRecordRows = 14;
inline constexpr int kMonthRecordCols = 16;

// `ListedTeams`: the clubs with a city that are in the league, by city.
std::vector<int> MonthRecordTeams();

// The grid of `team` (0: headings and labels only) for a grid `width`
// twips wide; a month without a game is a row of height 0.
store::GridTable MonthRecordsGrid(int team, int width);

// One block of the report: each shown row in 118 characters, then an
// empty line.
std::vector<std::string> MonthRecordsReport(const store::GridTable& grid);

}  // namespace zephra::season
