#pragma once

#include <string>
#include <vector>

#include "reports/database/database_view.h"

// The player database's text report of the listed rows ("&View/Print").
namespace zephra::reports {

// The "Print Max" choices; "All" prints every row.
inline constexpr const char* kPrintMaxTexts[] = {"All", "10", "20", "50", "100", "200", "300", "400", "500"};

// A column's print width from its heading.
int PrintWidth(const store::GridTable& grid, int col);

// The report's lines: the heading line (the layout's name, "Team" and the
// headings) and at most `maxRows` data rows (0 all of them), in grid order.
std::vector<std::string> DatabaseReportLines(const store::GridTable& grid, const std::string& layoutName,
                                             int maxRows);

// Writes the report file from the window's grid and shows it as report
// kind "DATABASE".
void PrintDatabaseReport(DatabaseView& view, const std::string& layoutName, const std::string& printMaxText);

}  // namespace zephra::reports
