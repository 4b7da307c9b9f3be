#include "reports/encyclopedia/grids/grid_columns.h"

#include <utility>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "store/basics/line_writer.h"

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

}  // namespace zephra::reports
