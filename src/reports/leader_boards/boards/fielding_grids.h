#pragma once

#include <string>

namespace zephra::reports {

// The main fielding grid's heading at `position` 1..9 in `statSet`.
std::string FieldingGridHeading(int position, int statSet);

// The main fielding list's length for `FieldList` choice f: 50, or 5 x f
// beyond that.
int MainFieldingLength(int f);

// `FieldingGrids` without its photos: ranks every league player of the
// chosen team group at the position of the board's fielding tab by
// fielding percentage into the main list and its 12 categories, and writes
// the rows of the main grid and the category grids. Leaves the position in
// `CurrentPosition`.
void FieldingGrids();

}  // namespace zephra::reports
