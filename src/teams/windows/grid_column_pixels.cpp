#include "teams/windows/grid_column_pixels.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QTableView>
#include <algorithm>

#include "teams/roster/grid_widths.h"

namespace zephra::teams {

namespace {

// The design grid's cells keep two pixels of each side free.
constexpr int kDesignCellMargins = 4;

}  // namespace

int GridCellMargins(const QTableView& grid) {
  return 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
}

int GridColumnPixels(const QTableView& grid, int twips) {
  const double digit = QFontMetricsF(grid.font()).horizontalAdvance(QStringLiteral("0123456789")) / 10.0;
  return GridColumnPixels(twips, digit, std::max(0, GridCellMargins(grid) - kDesignCellMargins));
}

}  // namespace zephra::teams
