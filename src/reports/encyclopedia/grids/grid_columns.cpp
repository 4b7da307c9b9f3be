/*
 * Turns stat codes into padded headings, writes them with their widths into row 0 of a grid, and
 * scales the widths to the grid's font.
 */
#include "reports/encyclopedia/grids/grid_columns.h"

#include <algorithm>
#include <utility>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "store/basics/line_writer.h"
#include "store/basics/numbers.h"

namespace zephra::reports {

std::string StatColumnTitle(int code) {
  return code >= 0 && code <= 776 ? std::string(platform::Trimmed(narration::Names().StatColumnTitles[code])) : "";
}

std::string FittedTitle(const std::string& title, int width) {
  return static_cast<int>(title.size()) >= width ? title : store::RightJustified(title, width);
}

void SetColumn(store::GridTable& grid, int col, std::string heading, int width) {
  grid.Cell(0, col) = std::move(heading);
  grid.SetColWidth(col, width);
}

// At 12 points a width of 540 becomes 720; at 8 points the factor is held at 1. It scales the
// current widths, so a second call widens them again.
void WidenForFont(store::GridTable& grid, double points) {
  constexpr double kDesignPoints = 9;
  const double factor = std::max(1.0, points / kDesignPoints);
  for (int col = 0; col < grid.Cols(); ++col) {
    grid.SetColWidth(col, static_cast<int>(store::RoundHalfEven(grid.ColWidth(col) * factor)));
  }
}

}  // namespace zephra::reports
