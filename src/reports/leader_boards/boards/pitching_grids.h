#pragma once

#include <span>

namespace zephra::reports {

// The heading of the main pitching grid.
inline constexpr char kPitchingGridHeading[] =
    "   Pitching                     ERA  W  L   G CG SH SV    IP GS   H   R  ER HR  BB   K";

// The main pitching list's length for `PitchList` choice q: 50, or 5 x q
// beyond that.
int MainPitchingLength(int q);

// `PitchingGrids` without its photos: ranks the candidates (player numbers,
// in the order of the main window's pitcher table) of the chosen team group
// by ERA into the board's main list and its 36 categories, and writes the
// rows of the main grid and the category grids.
void PitchingGrids(std::span<const int> candidates);

}  // namespace zephra::reports
