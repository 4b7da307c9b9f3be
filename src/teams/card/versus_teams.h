#pragma once

#include <string_view>

#include "teams/card/card_state.h"

// The "vs Team" tab's sorting: a click on a heading strip sorts its table.
namespace zephra::teams {

// Sorts rows 1.. of `grid` on `column`: cells that read as numbers by value,
// any other text as text; equal rows keep their order.
void SortCardGrid(CardGrid& grid, int column, bool ascending);

// The strips' clicks: the batting table ascending on "Opponent" (column 1),
// descending on any other; the pitching table ascending also on "Ave" and
// "ERA" (columns 13 and 14).
void HeaderVsTeamBatGridClick(int column);
void HeaderVsTeamPitchGridClick(int column);

}  // namespace zephra::teams
