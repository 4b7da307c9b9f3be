/*
 * Prints record grids that are already filled side by side as fixed-width text, grids 0 to 2 for
 * players and 3 and 4 for teams. Each report walks the rows of its longest grid, lets WriteBlock
 * print one row of one grid at a time and ends the line after the last block; Show then passes the
 * lines to the viewer.
 */
#include "reports/encyclopedia/records/record_reports.h"

#include <algorithm>

#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/basics/line_writer.h"

namespace zephra::reports {

namespace {

// Column 0 takes six characters, then each width covers the next column after one blank: {23, 3,
// 4} gives 6 + 24 + 4 + 5 = 39. A column the grid lacks is padded from empty text, so the block
// keeps its width.
void WriteBlock(store::LineWriter& out, const store::GridTable& grid, int row, const std::vector<int>& widths) {
  out.Write(store::RightJustified(grid.Cell(row, 0), 6));
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const int col = static_cast<int>(i) + 1;
    out.Write(' ');
    out.Write(store::LeftPadded(col < grid.Cols() ? grid.Cell(row, col) : std::string(), widths[i]));
  }
}

void Show(const store::LineWriter& out, const platform::BusyPointer& busy) {
  WriteReportFile(out.Lines());
  platform::SetBusy(busy, false);
  Report().ReportKind = "DATA";
  StatReportXXX();
}

}  // namespace

void ViewPrintPlayerRecords(const RecordGrids& grids, int statistics, const platform::BusyPointer& busy) {
  static const char* const kTitles[] = {"Real Records", "Replay Records", "Playoff Records"};
  store::LineWriter out;
  // The clamp keeps the index inside the titles; -1, no choice made, prints the first one.
  out.Line(kTitles[std::clamp(statistics, 0, 2)]);
  out.EndLine();
  const int rows = std::max({grids[0].Rows(), grids[1].Rows(), grids[2].Rows()});
  // Where a block starts, and where a missing one leaves the line.
  constexpr int kStart[] = {1, 42, 84};
  // 0 means no tab, since nothing follows the third block.
  constexpr int kSkipTo[] = {40, 80, 0};
  for (int r = 0; r < rows; ++r) {
    for (int k = 0; k < 3; ++k) {
      if (r < grids[k].Rows()) {
        if (k > 0) out.TabTo(kStart[k]);
        WriteBlock(out, grids[k], r, {23, 3, 4});
      } else if (kSkipTo[k] > 0) {
        out.TabTo(kSkipTo[k]);
      }
    }
    out.EndLine();
  }
  Show(out, busy);
}

void ViewPrintTeamRecords(const RecordGrids& grids, const platform::BusyPointer& busy) {
  store::LineWriter out;
  const int rows = std::max(grids[3].Rows(), grids[4].Rows());
  for (int r = 0; r < rows; ++r) {
    if (r < grids[3].Rows()) WriteBlock(out, grids[3], r, {23, 4});
    if (r < grids[4].Rows()) {
      out.TabTo(42);
      WriteBlock(out, grids[4], r, {23, 4});
    } else {
      out.TabTo(40);
    }
    out.EndLine();
  }
  Show(out, busy);
}

}  // namespace zephra::reports
