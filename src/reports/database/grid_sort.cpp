/*
 * Sorts the grid by a heading and notes column and direction for the current layout. `HeaderClick`
 * filters the clicks and prepares the direction, and `DataGridDisplayClick` settles it, sorts, and
 * renumbers the rows. `GridSortColumn` and `GridSortDirection` carry the last sort from one click
 * to the next.
 */
#include "reports/database/grid_sort.h"

#include <string>

#include "platform/text_helpers.h"
#include "store/setup/setup_file.h"

namespace zephra::reports {

namespace {
constexpr int kAscending = 1;
constexpr int kDescending = 2;
}  // namespace

void HeaderClick(DatabaseView& view, store::SetupRecord& setup, int col) {
  if (view.Loading) return;
  if (col < 0 || col >= view.HeaderDataGrid.Cols()) return;
  // Salaries are texts with separators; they are not sorted.
  if (platform::Trimmed(view.HeaderDataGrid.Cell(0, col)) == "Salary") return;
  // The sort below flips the stored direction, so storing ascending here makes a new column come
  // out descending.
  if (col != view.GridSortColumn) view.GridSortDirection = kAscending;
  DataGridDisplayClick(view, setup, col);
}

void DataGridDisplayClick(DatabaseView& view, store::SetupRecord& setup, int col) {
  store::SaveSetupFile();
  int direction = view.GridSortDirection == kAscending ? kDescending : kAscending;
  // A handed-in sort needs both values above 0 and is used once; clearing them lets the next click
  // toggle again.
  if (view.RestoreSortColumn > 0 && view.RestoreSortDirection > 0) {
    direction = view.RestoreSortDirection;
    view.RestoreSortColumn = 0;
    view.RestoreSortDirection = 0;
  }
  // Placed after the restore so that it overrides a remembered direction too.
  if (col <= 1) direction = kAscending;
  store::GridTable& grid = view.DataGrid;
  if (col >= 0 && col < grid.Cols()) {
    if (direction == kAscending)
      grid.SortAscending(col);
    else
      grid.SortDescending(col);
  }
  view.GridSortDirection = direction;
  view.GridSortColumn = col;
  // Sorting moves whole rows with their old numbers, so column 0 is rewritten to count from the
  // top.
  for (int row = grid.FixedRows(); row < grid.Rows(); ++row) grid.Cell(row, 0) = std::to_string(row);
  const int layout = view.CurrentLayout;
  if (layout >= 0 && layout <= 100) {
    setup.DatabaseGridOption1[layout] = static_cast<std::uint8_t>(col);
    setup.DatabaseGridOption2[layout] = static_cast<std::uint8_t>(direction);
  }
}

}  // namespace zephra::reports
