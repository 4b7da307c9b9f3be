/*
 * Makes one page of team comparison charts by running the league report display once for each kind
 * and turning its grid into fixed-width text. The kind is passed through the shared
 * LeagueReportsState, and each grid is copied to text before the next run reuses it. The
 * selections made here remain in that state afterwards.
 */
#include "reports/website/team_charts.h"

#include <array>

#include "platform/text_helpers.h"
#include "reports/league/team_compare.h"
#include "reports/report_file_text.h"
#include "reports/website/site_page.h"
#include "store/league/address_book.h"

namespace zephra::reports {

void AppendChartText(const TeamGrid& grid, std::vector<std::string>& out) {
  static constexpr std::array<std::string_view, 14> kNarrow{"G", "CG", "SH", "SF", "SB", "CS", "3B",
                                                            "2B", "HR", "HBP", "WP", "BK", "SV", "SHO"};
  for (int row = 0; row < grid.Rows(); ++row) {
    std::string line = platform::Padded(std::string(platform::Trimmed(grid.Cell(row, 0))).substr(0, 11), 11);
    for (int col = 1; col < grid.Cols(); ++col) {
      // The width depends on the heading in row 0, so a heading and its figures line up: 4 under
      // "HR", 5 under a heading not in the list.
      const std::size_t width = platform::OneOf(platform::Trimmed(grid.Cell(0, col)), kNarrow) ? 4 : 5;
      const std::string cell(platform::Trimmed(grid.Cell(row, col)));
      // Cells are right-aligned, and one that is too long keeps its right end: "12345" in a width
      // of 4 becomes "2345".
      line += cell.size() >= width ? cell.substr(cell.size() - width) : std::string(width - cell.size(), ' ') + cell;
    }
    out.push_back(line);
  }
}

void BuildTeamCompare(const TeamLoader& load) {
  const std::string title = Html(store::AddressBooks().LeagueTitle);
  LeagueReportsState& state = LeagueReports();
  state.StatsIndex = 1;
  std::vector<std::string> text;
  for (CompareKind kind : {CompareKind::Batting, CompareKind::BattingPlus, CompareKind::Pitching}) {
    state.ReportIndex = static_cast<int>(kind);
    DISPLAYgrid(load);
    AppendChartText(state.Grid, text);
    // A blank line closes each chart.
    text.emplace_back();
  }
  WriteReportFile(text);
  SitePage page;
  page.Tag("<htmL>").Tag("<HEAD>").Tag("<TITLE>" + title + "</TITLE>").Tag("</HEAD>").Tag("<FONT  COLOR=BLUE>");
  page.Tag("<body bgcolor=ANTIQUEWHITE>").Tag("<H1>" + title + " Team Charts</H1>").Tag("</FONT>");
  page.Tag("<FONT   FACE=COURIER NEW>").Tag("<BODY>").Tag("<PRE>").Tag("<BASEFONT FACE=COURIER NEW>");
  page.ReportLines(text).Foot().Write("TeamCharts.htm");
}

}  // namespace zephra::reports
