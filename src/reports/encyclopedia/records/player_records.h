#pragma once

#include <array>

#include "reports/encyclopedia/encyclopedia_state.h"
#include "reports/encyclopedia/records/record_book.h"
#include "reports/encyclopedia/season_filter.h"
#include "store/basics/grid_table.h"

// The record book of player seasons: the best single-season marks of the
// current encyclopedia that pass the filter, in the chosen statistics.
namespace zephra::reports {

// `RecordGrid(0)` .. `RecordGrid(4)`: player batting, pitching, fielding,
// team batting, team pitching.
using RecordGrids = std::array<store::GridTable, 5>;

// `PlayerRecords`: one pass over the player seasons into `book` (n slots,
// nf for fielding), then fills `RecordGrid(0)` .. `RecordGrid(2)`. The Avg
// and Fld G boxes are rewritten when a season reaches their tests.
void PlayerRecords(RecordBook& book, EncyclopediaBoxes& boxes, int n, int nf, RecordGrids& grids,
                   const EncyclopediaProgress& progress);

}  // namespace zephra::reports
