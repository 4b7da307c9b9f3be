#pragma once

#include <string>
#include <vector>

#include "reports/database/what_if/what_if_filters.h"
#include "reports/database/what_if/what_if_line.h"
#include "store/basics/grid_table.h"

// The what-if grid: one row per listed player with his real line and the
// recomputed one, its heading sort and its printable report.
namespace zephra::reports {

inline constexpr int kWhatIfColumns = 24;

// An empty grid of the window's columns, titled for the report kind.
store::GridTable WhatIfGrid(WhatIfReport report);

// Lists every player of `LeaguePlayers` who passes the filters, in file order.
void DisplayWhatIf(store::GridTable& grid, const WhatIfChoice& choice, const WhatIfFilters& filters);

// A click on `column`'s title: the direction follows the program's last
// heading sort (`sortColumn`, `sortDirection`: 1 ascending, 2 descending),
// which this sort becomes; the rows are numbered again from 1.
void SortWhatIf(store::GridTable& grid, int column, int& sortColumn, int& sortDirection);

// The report's lines: the title row and the first `printMax` rows, every
// row when `printMax` is 0.
std::vector<std::string> WhatIfReportLines(const store::GridTable& grid, int printMax);

// Writes the report file and shows it as a database report; false when the
// file could not be written (the user is told).
bool ViewWhatIfReport(const store::GridTable& grid, int printMax);

}  // namespace zephra::reports
