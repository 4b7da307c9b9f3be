#pragma once

#include <span>
#include <string>

namespace zephra::reports {

// The heading of the main batting grid.
inline constexpr char kBattingGridHeading[] =
    "    Batting                      Avg   G  AB   R   H  2B 3B HR  TB RBI  BB   K HB  SB CS";

// The player's primary position for the leader filters: the position 1..9
// with the most real-season games, the lower one on a tie; 10 (DH) with none.
int LeaderPrimaryPosition(int player);

// `BattingGrids` without its photos: ranks the candidates (player numbers,
// in the order of the main window's batter table) of the chosen team group
// and position by Avg into the board's main list and its 36 categories, and
// writes the rows of the main grid and the category grids. The stat set,
// position and row counts come from the board's lists.
void BattingGrids(std::span<const int> candidates);

}  // namespace zephra::reports
