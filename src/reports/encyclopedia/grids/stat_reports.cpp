/*
 * Turns encyclopedia grids into fixed-column text and hands it to the report viewer. The player
 * and team reports share GridBody, which prints the heading row and the data rows at widths picked
 * from the heading texts, then adds batting or pitching totals built from ColumnSums. The career
 * report sets two leader grids next to each other without totals. Each ViewPrint function gets its
 * text from the matching Lines function and passes it to Show, which writes the report file before
 * it starts the viewer.
 */
#include "reports/encyclopedia/grids/stat_reports.h"

#include <cmath>
#include <cstdio>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/encyclopedia/grids/season_layouts.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/basics/line_writer.h"
#include "store/basics/numbers.h"

namespace zephra::reports {

namespace {

// An index outside 0 to 2, such as the -1 for none, prints no title but still ends a line ahead of
// the body.
void StatisticsTitle(store::LineWriter& out, int statistics) {
  static constexpr const char* kTitles[] = {"Real Stats", "Replay Stats", "Playoff Stats"};
  if (statistics >= 0 && statistics <= 2) out.Line(kTitles[statistics]);
  out.EndLine();
}

// Grid headings carry alignment blanks and mixed case, so code that picks a column by its heading
// compares this form: " Hbp" is matched as "HBP".
std::string Heading(const store::GridTable& grid, int col) {
  return platform::UpperCase(platform::Trimmed(grid.Cell(0, col)));
}

bool RatingsLayout(EncReport report) {
  return report == EncReport::OffensiveRatings || report == EncReport::PitchingRatings ||
         report == EncReport::DefensiveRatings;
}

// The print width of a column, chosen by its heading; the player report
// counts "PA" and "AB" among the six-wide rates.
int FieldWidth(const store::GridTable& grid, int col, bool playerReport) {
  const std::string h = Heading(grid, col);
  if (platform::OneOf(std::string_view(h), {"TEAM", "BATTING", "PITCHING", "GENERAL"})) return 16;
  if (h == "PLACE") return 5;
  if (h == "HBP") return 4;
  if (platform::OneOf(std::string_view(h), {"CG", "SH", "SF", "SB", "CS", "3B", "2B", "HR", "WP", "BK", "SV", "SHO"})) return 3;
  if (platform::OneOf(std::string_view(h), {"ERA", "OB", "SLG", "PCT", "IP", "AVE", "AVG", "OPS", "WHIP"})) return 6;
  if (playerReport && (h == "PA" || h == "AB")) return 6;
  // Columns 1 to 3 may have no heading. One narrower than 100 on screen counts as hidden and gets
  // width 0, which makes GridBody leave it out.
  if (h.empty() && col >= 1 && col <= 3) return grid.ColWidth(col) < 100 ? 0 : 5;
  return 4;
}

// Sums of the data rows from column 3 on; the "IP" column in outs, its
// total in column 7.
std::vector<double> ColumnSums(const store::GridTable& grid) {
  // At least 22 slots, because PitchingTotals reads up to slot 21 however few columns the grid
  // has.
  std::vector<double> sums(static_cast<std::size_t>(std::max(grid.Cols(), 22)), 0);
  long long outs = 0;
  bool innings = false;
  for (int row = 1; row < grid.Rows(); ++row) {
    for (int col = 3; col < grid.Cols(); ++col) {
      // Innings can't be added as decimals, since the digit after the point counts outs: 5.2 and
      // 5.2 are 17 outs each, 34 together, which is 11.1 innings and not 10.4.
      if (Heading(grid, col) == "IP") {
        innings = true;
        if (store::Int(store::Val(grid.Cell(row, col))) != 0) outs += OutsOf(grid.Cell(row, col));
      } else {
        sums[static_cast<std::size_t>(col)] += store::Val(grid.Cell(row, col));
      }
    }
  }
  // PitchingTotals takes its outs from slot 7. Without an "IP" heading the slot keeps the plain
  // column sum, which BattingTotals reads as hits.
  if (innings) sums[7] = static_cast<double>(outs);
  return sums;
}

void Sum(store::LineWriter& out, int column, double value, int width) {
  out.TabTo(column);
  out.Write(store::RightJustified(store::KeyText(value), width));
}

// The winning percentage or earned-run average of the pitching totals:
// its formatted text cut by its size.
std::string CutRate(double value, const char* pattern, const char* zero) {
  if (value == 0) return zero;
  // The appended zeros give the cuts below enough characters when the decimals run out: "3.5"
  // becomes "3.50000" and is cut to "3.50".
  const std::string text = std::string(platform::Trimmed(store::FormatNumber(value, pattern) + "0000"));
  // The larger the value, the more characters are kept, so two decimals remain from 1 upwards:
  // 3.456 gives "3.45" and 12.345 gives "12.34", cut and not rounded.
  if (value >= 100) return text.substr(0, 6);
  if (value >= 10) return text.substr(0, 5);
  if (value >= 1) return text.substr(0, 4);
  return " " + text.substr(0, 4);
}

// Reads the sums by fixed grid column, so it depends on the batting layout: at bats in 6, hits in
// 7, doubles, triples and home runs in 8 to 10. The rates are worked out again from these sums,
// because adding up the rows' own rates would mean nothing.
void BattingTotals(store::LineWriter& out, const std::vector<double>& s) {
  const double ab = s[6], h = s[7], bb = s[14], hbp = s[16], sf = s[18];
  const double average = h != 0 && ab != 0 ? h / ab : 0;
  const double divisor = ab + bb + hbp + sf;
  const double onBase = divisor >= 1 ? (h + bb + hbp) / divisor : 0;
  // Each hit already counts one base in h, so extra-base hits add only the rest: 10 hits with 2
  // doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17 bases.
  const double slugging = ab != 0 ? (h + s[8] + 2 * s[9] + 3 * s[10]) / ab : 0;
  const std::pair<int, std::pair<int, int>> first[] = {{30, {4, 9}},  {40, {6, 7}},  {47, {8, 6}},  {53, {10, 7}},
                                                       {61, {12, 7}}, {69, {14, 7}}, {77, {16, 6}}, {83, {18, 6}}};
  // The even grid columns are written first and the odd ones after the rates, at print positions
  // that fall between these, which leaves room for large totals.
  for (const auto& [column, field] : first) Sum(out, column, s[static_cast<std::size_t>(field.first)], field.second);
  out.TabTo(93);
  out.Write(RateText(average));
  out.TabTo(105);
  out.Write(RateText(slugging));
  const std::pair<int, std::pair<int, int>> second[] = {{34, {5, 9}},  {43, {7, 7}},  {50, {9, 6}},  {57, {11, 7}},
                                                        {65, {13, 7}}, {73, {15, 7}}, {80, {17, 6}}, {86, {19, 6}}};
  for (const auto& [column, field] : second) Sum(out, column, s[static_cast<std::size_t>(field.first)], field.second);
  out.TabTo(99);
  out.Write(RateText(onBase));
  out.TabTo(111);
  out.Write(RateText(onBase + slugging));
  out.EndLine();
}

void PitchingTotals(store::LineWriter& out, const std::vector<double>& s) {
  const double wins = s[18], losses = s[19], outs = s[7];
  const double pct = wins + losses > 0 ? wins / (wins + losses) : 0;
  // Earned runs per nine innings, with 27 outs to nine innings: 20 earned runs in 150 outs give 27
  // * 20 / 150 = 3.60. No outs gives 0.
  const double era = outs > 0 ? 27 * s[10] / outs : 0;
  const std::pair<int, std::pair<int, int>> first[] = {{30, {4, 9}},  {39, {6, 7}},  {48, {8, 8}},  {56, {10, 8}},
                                                       {64, {12, 6}}, {71, {14, 6}}, {78, {16, 7}}, {86, {18, 7}}};
  for (const auto& [column, field] : first) Sum(out, column, s[static_cast<std::size_t>(field.first)], field.second);
  out.TabTo(96);
  out.Write(store::RightJustified(CutRate(pct, "#.###", " .000"), 7));
  out.EndLine();
  out.TabTo(105);
  out.Write(store::RightJustified(CutRate(era, "###.###", " 0.00"), 7));
  out.EndLine();
  Sum(out, 34, s[5], 9);
  out.TabTo(42);
  out.Write(store::RightJustified(InningsTotalText(static_cast<long long>(outs)), 9));
  const std::pair<int, std::pair<int, int>> rest[] = {{52, {9, 8}},  {60, {11, 7}}, {67, {13, 6}}, {74, {15, 7}},
                                                      {82, {17, 7}}, {90, {19, 7}}, {99, {21, 7}}};
  for (const auto& [column, field] : rest) Sum(out, column, s[static_cast<std::size_t>(field.first)], field.second);
  out.EndLine();
  out.EndLine();
}

// The body, the empty line after it and the totals lines of a grid report.
void GridBody(store::LineWriter& out, const store::GridTable& grid, const GridReportChoices& c, bool playerReport) {
  std::vector<int> widths(static_cast<std::size_t>(grid.Cols()), 0);
  for (int col = 1; col < grid.Cols(); ++col) {
    int w = FieldWidth(grid, col, playerReport);
    // Ratings columns from 4 on ignore the heading table: 7 wide for headings that begin with POS
    // or ARM, 10 for the others.
    if (playerReport && RatingsLayout(c.Report) && col >= 4) {
      const std::string h = Heading(grid, col);
      w = h.starts_with("POS") || h.starts_with("ARM") ? 7 : 10;
    }
    if (c.Career && Heading(grid, col) == "AB") ++w;
    widths[static_cast<std::size_t>(col)] = w;
  }
  // Career and TotalsAllowed each add one blank after every printed field, so the spacing grows by
  // up to two.
  const std::string after = std::string(c.Career ? 1 : 0, ' ') + std::string(c.TotalsAllowed ? 1 : 0, ' ');
  for (int row = 0; row < grid.Rows(); ++row) {
    const std::string first(platform::Trimmed(grid.Cell(row, 0)));
    if (playerReport) {
      out.Write(store::LeftPadded(first, 18));
      out.TabTo(20);
    } else {
      out.Write(store::LeftPadded(first, 4));
      out.TabTo(5);
    }
    out.Write(after);
    for (int col = 1; col < grid.Cols(); ++col) {
      const int w = widths[static_cast<std::size_t>(col)];
      // A hidden column drops its trailing blanks too, in the heading row as in the data rows,
      // which keeps them lined up.
      if (w == 0) continue;
      const std::string_view cell = platform::Trimmed(grid.Cell(row, col));
      out.Write(!playerReport && col == 1 ? store::LeftPadded(cell, w) : store::RightJustified(cell, w));
      out.Write(after);
    }
    out.EndLine();
  }
  const std::vector<double> sums = ColumnSums(grid);
  out.EndLine();
  // With either flag set the report ends in a second empty line, and the sums go unused.
  if (c.TotalsAllowed || c.Career) {
    out.EndLine();
    return;
  }
  if (c.Report == EncReport::Batting) BattingTotals(out, sums);
  if (c.Report == EncReport::Pitching) PitchingTotals(out, sums);
}

// The file has to be written and ReportKind set before StatReportXXX runs, since the viewer is
// started last.
void Show(const std::vector<std::string>& lines, const platform::BusyPointer& busy) {
  WriteReportFile(lines);
  platform::SetBusy(busy, false);
  Report().ReportKind = "DATA";
  StatReportXXX();
}

}  // namespace

std::string RateText(double value) {
  if (value <= 0) return " .000";
  // Cuts to thousandths instead of rounding. The small addend makes up for binary fractions: 1.005
  // * 1000 comes out just under 1005 and would otherwise print as 1.004.
  const long long thousandths = static_cast<long long>(std::floor(value * 1000 + 1e-7));
  char text[40];
  std::snprintf(text, sizeof text, "%lld.%03lld", thousandths / 1000, thousandths % 1000);
  if (value < 1) return std::string(" ") + (text + 1);
  return std::string(text).substr(0, 5);
}

std::vector<std::string> PlayerStatsLines(const store::GridTable& grid, const GridReportChoices& choices) {
  store::LineWriter out;
  StatisticsTitle(out, choices.Statistics);
  GridBody(out, grid, choices, true);
  return out.Lines();
}

void ViewPrintPlayerStats(const store::GridTable& grid, const GridReportChoices& choices,
                          const platform::BusyPointer& busy) {
  Show(PlayerStatsLines(grid, choices), busy);
}

// Unlike the player report this one has no statistics title, and passing false gives the first
// column 4 characters instead of 18.
std::vector<std::string> TeamStatsLines(const store::GridTable& grid, const GridReportChoices& choices) {
  store::LineWriter out;
  GridBody(out, grid, choices, false);
  return out.Lines();
}

void ViewPrintTeamStats(const store::GridTable& grid, const GridReportChoices& choices,
                        const platform::BusyPointer& busy) {
  Show(TeamStatsLines(grid, choices), busy);
}

std::vector<std::string> CareerRecordsLines(const std::array<store::GridTable, 2>& grids, int statistics) {
  store::LineWriter out;
  StatisticsTitle(out, statistics);
  const auto entry = [&out](const store::GridTable& grid, int row) {
    out.Write(store::RightJustified(platform::Trimmed(grid.Cell(row, 0)), 7));
    out.Write(' ');
    out.Write(store::LeftPadded(platform::Trimmed(grid.Cols() > 1 ? grid.Cell(row, 1) : std::string()), 23));
  };
  // The lists may differ in length, so the loop runs to the longer one and each side stops
  // printing when its own rows end.
  const int rows = std::max(grids[0].Rows(), grids[1].Rows());
  for (int row = 0; row < rows; ++row) {
    if (row < grids[0].Rows()) {
      entry(grids[0], row);
    } else {
      out.TabTo(40);
    }
    if (row < grids[1].Rows()) {
      out.TabTo(42);
      entry(grids[1], row);
    }
    out.EndLine();
  }
  return out.Lines();
}

void ViewPrintCareerRecords(const std::array<store::GridTable, 2>& grids, int statistics,
                            const platform::BusyPointer& busy) {
  Show(CareerRecordsLines(grids, statistics), busy);
}

}  // namespace zephra::reports
