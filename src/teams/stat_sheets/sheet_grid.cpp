/*
 * Supplies the text grid behind the statistics sheets: it is sized and named once, then its cells
 * are read back as range-checked numbers. The grid keeps roster slots, not players, so each lookup
 * reaches the side's current record. Rows count from 1, the vectors from 0.
 */
#include "teams/stat_sheets/sheet_grid.h"

#include <utility>

#include "platform/text_helpers.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::teams {

// Returns the record itself, so changes take effect in the roster; `at` throws for a row outside
// the list.
store::PlayerRecord& SheetGrid::Player(int row) const { return store::Sides().SidePlayers(Side, Slots.at(row - 1)); }

SheetGrid StartGrid(int side, std::span<const int> slots, std::vector<std::string> headings,
                    std::vector<int> widths) {
  SheetGrid grid;
  grid.Side = side;
  grid.Headings = std::move(headings);
  grid.Widths = std::move(widths);
  grid.Slots.assign(slots.begin(), slots.end());
  // Uses `grid.Headings`, as the parameter has been moved from by now.
  grid.Cells.assign(slots.size(), std::vector<std::string>(grid.Headings.size()));
  for (int row = 1; row <= grid.Rows(); ++row) {
    grid.At(row, 0) = std::string(platform::RightTrimmedText(grid.Player(row).ShortName.Raw()));
  }
  return grid;
}

std::string CountCell(int value, bool shown) { return shown ? std::to_string(value) : std::string(); }

double CellNumber(std::string_view text) { return store::Val(text); }

// Both bounds are included, and text without a number passes as 0 when `lo` is 0.
std::optional<double> CellInRange(std::string_view text, double lo, double hi) {
  const double value = CellNumber(text);
  if (value < lo || value > hi) return std::nullopt;
  return value;
}

std::optional<int> WholeCellInRange(std::string_view text, double lo, double hi) {
  // The range is tested before rounding: with a limit of 255, 255.4 is refused.
  const std::optional<double> value = CellInRange(text, lo, hi);
  if (!value) return std::nullopt;
  return static_cast<int>(store::RoundHalfEven(*value));
}

void EmptyCells(SheetGrid& grid, int first, int last) {
  for (int row = 1; row <= grid.Rows(); ++row) {
    for (int column = first; column <= last && column < grid.Columns(); ++column) grid.At(row, column).clear();
  }
}

CellPosition NextEntryCell(const SheetGrid& grid, CellPosition at, int firstEntry) {
  if (at.Column < grid.Columns() - 1) return {at.Row, at.Column + 1};
  return {at.Row < grid.Rows() ? at.Row + 1 : at.Row, firstEntry};
}

}  // namespace zephra::teams
