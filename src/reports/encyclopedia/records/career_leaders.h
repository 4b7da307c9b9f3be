#pragma once

#include <array>

#include "reports/encyclopedia/encyclopedia_state.h"
#include "reports/encyclopedia/records/record_book.h"
#include "reports/encyclopedia/season_filter.h"
#include "store/basics/grid_table.h"

// The all-time leaders of the current encyclopedia's career file.
namespace zephra::reports {

// The at-bats and innings minimums of the rate categories, by the number
// of careers in the file.
struct CareerMinimums {
  int AtBats = 1000;
  int Innings = 500;
};
CareerMinimums CareerMinimumsFor(int careers);

// `DisplayCareerLeaders`: reads the career file whole into the career table,
// offers each career that passes the filter to `book` (n slots) and fills
// `CareerLeaderGrid(1)` (batting) and `CareerLeaderGrid(2)` (pitching), each
// two columns of 20 % and 80 % of the first grid's width.
void DisplayCareerLeaders(RecordBook& book, EncyclopediaBoxes& boxes, int n, int nf,
                          std::array<store::GridTable, 2>& grids, const EncyclopediaProgress& progress);

}  // namespace zephra::reports
