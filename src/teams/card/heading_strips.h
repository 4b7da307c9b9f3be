#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "teams/card/card_cells.h"
#include "teams/card/card_state.h"

// The card's grids whose headings live in a strip above them: their
// columns, the strip itself and the sort a click on the strip asks for.
namespace zephra::teams {

struct GridColumn {
  const char* Heading;
  int Width;  // twips
};

// Clears `grid` to its heading row with the columns' headings and widths.
template <std::size_t N>
void LayOutColumns(CardGrid& grid, const std::array<GridColumn, N>& columns) {
  grid.Clear(1, static_cast<int>(N), kCardRowHeight);
  for (std::size_t col = 0; col < N; ++col) {
    grid.Cells[0][col] = columns[col].Heading;
    grid.Widths[col] = columns[col].Width;
  }
}

// The heading row of `grid` becomes the one-row strip `stripName` above it,
// with the same columns, and gets height 0 in the grid itself.
void PlaceHeadingStrip(CardGrid& grid, std::string_view stripName);

// Sorts rows 1.. of `grid` on `column`, each row keeping its height: cells
// that read as numbers by value, any other text as text; equal rows keep
// their order.
void SortCardGrid(CardGrid& grid, int column, bool ascending);

}  // namespace zephra::teams
