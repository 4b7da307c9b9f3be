#pragma once

#include <string>

#include "store/basics/grid_table.h"

// Headings and widths of the encyclopedia's list grids.
namespace zephra::reports {

// The stat column title of a code 0..776, trimmed; empty for another code.
std::string StatColumnTitle(int code);
// A title right-aligned in `width`; a longer one is shown whole.
std::string FittedTitle(const std::string& title, int width);
// The heading in row 0 of the column and the column's width.
void SetColumn(store::GridTable& grid, int col, std::string heading, int width);
// Refresh's widening for a grid font of `points`: every column's width
// times points / 9, never narrower, in whole twips.
void WidenForFont(store::GridTable& grid, double points);

}  // namespace zephra::reports
