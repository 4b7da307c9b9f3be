#pragma once

#include <span>
#include <string>

#include "teams/stat_sheets/sheet_grid.h"

// "Edit Fielding": one position's fielding counts of a stat set and the
// fielding ratings of the listed players. Position 10 is the three outfield
// positions taken together.
namespace zephra::teams {

inline constexpr int kOutfieldTotals = 10;

// "Pitcher" .. "Right Field", "Outfield Total" for 10; empty for none (0).
std::string FieldingPositionName(int position);

// Position 0 (none chosen yet) shows the names only.
SheetGrid FieldingGrid(int side, std::span<const int> slots, int statSet, int position);

// Writes the grid of `position` back. Outfield totals put a third of each
// count (× 0.333, rounded) into each outfield line.
void SaveFielding(const SheetGrid& grid, int statSet, int position);

// Clears the set's fielding counts and passed balls of every roster slot of
// `side`, listed or not; for the real set the fielding ratings too.
void ClearAllFielding(int side, int statSet);

}  // namespace zephra::teams
