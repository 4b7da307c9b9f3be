/*
 * Prints the listed grid as fixed-width text and shows it as a report. The grid's row 0 gives the
 * headings, from which the column widths are worked once; the heading line and the data lines then
 * go through the same layout, so they stay in line. Printing saves the setup file, writes the
 * report file and sets the report kind before the report is shown.
 */
#include "reports/database/database_report.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_file.h"

namespace zephra::reports {

namespace {

struct WidthRow {
  int Width;
  std::array<std::string_view, 18> Headings;
};

// Headings must match exactly; unfilled places in a row are empty and are skipped by the search.
const std::array<WidthRow, 6> kWidths = {{
    {15, {"TYPE", "SPECIALTY"}},
    {3, {"CG", "GS", "SV", "W", "L", "SH", "SF", "POS", "HR", "3B", "2B", "CS"}},
    {5, {"SB2", "SB3", "SBH", "CS2", "CS3", "CSH", "RATE", "YEAR"}},
    {6, {"SB%", "SB2%", "SB3%", "SBH%", "IP", "AVE", "AVG", "OB", "SLG", "OPS", "PCT", "SV%", "ISO", "RC27", "/IP",
         "CT", "S%", "TA\"/G"}},
    {7, {"WHIP", "ERA"}},
    {12, {"VAL(M)"}},
}};

std::string HeadingKey(const store::GridTable& grid, int col) {
  return platform::UpperCase(platform::Trimmed(grid.Cell(0, col)));
}

std::string PadTo(std::string line, std::size_t position) {
  // Positions count from 1: position 24 pads to 23 characters, so the next text starts in column
  // 24.
  if (line.size() < position - 1) line.resize(position - 1, ' ');
  return line;
}

// Right-aligned in `width`; a longer text stays whole.
std::string PadLeft(std::string_view text, int width) {
  const auto w = static_cast<std::size_t>(width);
  return std::string(text.size() < w ? w - text.size() : 0, ' ') + std::string(text);
}

// Right-aligned in `width`; a longer text keeps its last characters.
std::string RightIn(std::string_view text, int width) {
  const auto w = static_cast<std::size_t>(width);
  if (text.size() >= w) return std::string(text.substr(text.size() - w));
  return std::string(w - text.size(), ' ') + std::string(text);
}

}  // namespace

int PrintWidth(const store::GridTable& grid, int col) {
  std::string h = HeadingKey(grid, col);
  // A blank heading past column 4 takes the width of its right-hand neighbour's heading.
  if (h.empty() && col > 4 && col + 1 < grid.Cols()) h = HeadingKey(grid, col + 1);
  if (h.empty()) return 3;
  for (const WidthRow& row : kWidths)
    for (const std::string_view heading : row.Headings)
      if (!heading.empty() && h == heading) return row.Width;
  // One blank more than the heading and at least 4: "AB" gives 4, a five-letter heading 6.
  return std::max(4, static_cast<int>(h.size()) + 1);
}

std::vector<std::string> DatabaseReportLines(const store::GridTable& grid, const std::string& layoutName,
                                             int maxRows) {
  const int dataRows = grid.Rows() - 1;
  int printed = std::min(maxRows, dataRows);
  // A limit of 0 or less means the whole grid.
  if (printed <= 0) printed = dataRows;
  // The last column holds the player numbers and is not printed.
  const int lastColumn = grid.Cols() - 2;
  std::vector<int> widths;
  for (int c = 3; c <= lastColumn; ++c) widths.push_back(PrintWidth(grid, c));
  std::vector<std::string> lines;
  for (int r = 0; r <= printed; ++r) {
    const std::string name = r == 0 ? layoutName : grid.Cell(r, 1);
    const std::string team = r == 0 ? std::string("Team") : grid.Cell(r, 2);
    // A row number past 999 prints whole: cut to three digits it would name another row.
    std::string line = PadLeft(grid.Cell(r, 0), 3) + " ";
    // The name fills columns 5 to 21. A four-digit row number moves it one to the right, and the
    // team still starts in column 24.
    line = PadTo(line, 5) + name.substr(0, 17);
    line = PadTo(line, 24) + team.substr(0, 7);
    line = PadTo(line, 31);
    // The widths start with grid column 3, hence the offset of 3 in their index.
    for (int c = 3; c <= lastColumn; ++c)
      line += RightIn(platform::Trimmed(grid.Cell(r, c)), widths[static_cast<std::size_t>(c - 3)]);
    lines.push_back(line);
  }
  return lines;
}

void PrintDatabaseReport(DatabaseView& view, const std::string& layoutName, const std::string& printMaxText) {
  store::SaveSetupFile();
  const int maxRows = static_cast<int>(store::Val(printMaxText));
  WriteReportFile(DatabaseReportLines(view.DataGrid, layoutName, maxRows));
  Report().ReportKind = "DATABASE";
  StatReportXXX();
  view.Loading = false;
}

}  // namespace zephra::reports
