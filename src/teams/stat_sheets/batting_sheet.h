#pragma once

#include <span>

#include "teams/stat_sheets/sheet_grid.h"

// "Edit Batting Statistics": one stat set of the listed players' batting.
namespace zephra::teams {

SheetGrid BattingGrid(int side, std::span<const int> slots, int statSet);

// Writes every row back: the counts not split by hand into the set's extra
// line; the others, for the real set, into the real totals, and divided
// between the two hands' lines when those do not already add up.
void SaveBatting(const SheetGrid& grid, int statSet);

}  // namespace zephra::teams
