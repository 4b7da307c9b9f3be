#pragma once

#include <span>
#include <string>

#include "teams/stat_sheets/sheet_grid.h"

// "Edit Pitching": one stat set of the listed players' pitching lines and of
// the batting lines against them.
namespace zephra::teams {

// Fills the grid. For the real set it first mends a player whose two lines'
// intentional walks do not add up to his real total: 30% of the total
// against left-handers, the rest against right-handers (in the records).
SheetGrid PitchingGrid(int side, std::span<const int> slots, int statSet);

// Outs recorded of an innings cell: 45.2 is 137.
int OutsOfInnings(double innings);

// Writes the rows back in list order. It stops at a row whose at-bats exceed
// his batters faced, keeping what was saved before; the answer is then the
// message to show ("<first> <last>: AB may not be greater than BF!"), empty
// when every row was saved.
std::string SavePitching(const SheetGrid& grid, int statSet);

}  // namespace zephra::teams
