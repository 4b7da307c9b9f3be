#pragma once

#include <string_view>

#include "teams/card/card_state.h"

// The card's heading strips and their sorting: a click on a strip sorts
// the table under it.
namespace zephra::teams {

// The heading row of `grid` becomes the one-row strip `stripName` above it,
// with the same columns, and gets height 0 in the grid itself.
void PlaceHeadingStrip(CardGrid& grid, std::string_view stripName);

// Sorts rows 1.. of `grid` on `column`: cells that read as numbers by value,
// any other text as text; equal rows keep their order.
void SortCardGrid(CardGrid& grid, int column, bool ascending);

// The strips' clicks: the batting table ascending on "Opponent" (column 1),
// descending on any other; the pitching table ascending also on "Ave" and
// "ERA" (columns 13 and 14).
void HeaderVsTeamBatGridClick(int column);
void HeaderVsTeamPitchGridClick(int column);

}  // namespace zephra::teams
