/*
 * Sorts the by-date grids and turns them into a text report. The sort compares cell texts, as
 * numbers where both read as numbers, and leaves the heading row in place. The report takes the
 * grids as they stand in ByDate(), so its rows follow the last refresh or sort. Its total lines
 * are mostly summed back from the printed cells; figures the cells cannot supply come from the
 * state the refresh filled. Viewing writes the lines to the report file first and shows the report
 * only after that succeeds.
 */
#include <algorithm>
#include <array>
#include <cctype>

#include "platform/text_helpers.h"
#include "postgame/text_box/number_texts.h"
#include "store/basics/line_writer.h"
#include "reports/leaders_by_date/leaders_by_date.h"
#include "reports/report_lines.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/files/file_error_report.h"
#include "store/files/file_names.h"
#include "store/basics/numbers.h"
#include "store/basics/report_file.h"

// The leaders-by-date grids' sort and their text report.
namespace zephra::reports {

namespace {

using store::RightJustified;
using store::LineWriter;

// A cell that reads wholly as a number sorts as that number.
bool Numeric(std::string_view text, double& value) {
  // Digits, points and one leading sign pass, and at least one digit is required, so "-" or "---"
  // sorts as text and ".305" as a number.
  const std::string_view t = platform::Trimmed(text);
  if (t.empty()) return false;
  bool digit = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digit = true;
    } else if (!(c == '.' || ((c == '-' || c == '+') && i == 0))) {
      return false;
    }
  }
  value = store::Val(t);
  return digit;
}

std::string Upper(std::string_view text) {
  std::string upper(platform::Trimmed(text));
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Short rows and missing rows read as empty text. The static string gives that case something to
// refer to after the return.
const std::string& Cell(const ByDateGrid& rows, std::size_t row, std::size_t column) {
  static const std::string kEmpty;
  return row < rows.size() && column < rows[row].size() ? rows[row][column] : kEmpty;
}

// Row 0 holds the headings, so the sum runs from row 1 through row `printed`.
double Sum(const ByDateGrid& rows, std::size_t printed, std::size_t column) {
  double sum = 0;
  for (std::size_t r = 1; r <= printed; ++r) sum += store::Val(Cell(rows, r, column));
  return sum;
}

std::string Plain(double value) { return std::to_string(static_cast<long long>(value)); }

// The heading row and the printed rows: name, team, then each column
// right-justified, wider under the headings named.
void WriteRows(store::LineWriter& page, const ByDateGrid& rows, std::size_t printed, std::size_t lastColumn,
               std::initializer_list<std::string_view> wide) {
  // Row 0 is printed as well, so `printed` counts player rows only and the loop writes one line
  // more.
  for (std::size_t r = 0; r <= printed && r < rows.size(); ++r) {
    page.Write(Cell(rows, r, 0).substr(0, 25));
    page.TabTo(27);
    page.Write(Cell(rows, r, 1).substr(0, 7));
    page.TabTo(30);
    for (std::size_t c = 2; c <= lastColumn; ++c) {
      // The width follows row 0's heading, not the cell, so a heading and its values stay aligned.
      // Headings are trimmed and uppercased first: "   Ob%" matches "OB%".
      const std::string heading = Upper(Cell(rows, 0, c));
      const bool isWide = std::find(wide.begin(), wide.end(), heading) != wide.end();
      page.Write(store::RightJustified(platform::Trimmed(Cell(rows, r, c)), isWide ? 6 : 4));
    }
    page.EndLine();
  }
}

}  // namespace

void SortByDateRows(ByDateGrid& rows, int column, bool descending) {
  // Fewer than three rows means the heading and at most one player, which leaves nothing to order.
  if (rows.size() < 3 || column < 0) return;
  const auto c = static_cast<std::size_t>(column);
  std::stable_sort(rows.begin() + 1, rows.end(), [c, descending](const auto& a, const auto& b) {
    // The conditional yields a temporary string, which the const reference keeps alive until the
    // comparison ends.
    const std::string& x = c < a.size() ? a[c] : std::string();
    const std::string& y = c < b.size() ? b[c] : std::string();
    double u = 0;
    double v = 0;
    const bool nx = Numeric(x, u);
    const bool ny = Numeric(y, v);
    if (nx && ny) return descending ? u > v : u < v;
    if (nx != ny) return descending ? !nx : nx;  // numbers before texts when ascending
    return descending ? x > y : x < y;
  });
}

std::vector<std::string> LeadersByDateReport(int maxRows) {
  const LeadersByDateState& s = ByDate();
  // A limit of 0 or less prints all rows, and a limit above the listed rows is cut down to them.
  const auto rowsOf = [maxRows](const ByDateGrid& rows) {
    const std::size_t listed = rows.empty() ? 0 : rows.size() - 1;
    return maxRows <= 0 ? listed : std::min(listed, static_cast<std::size_t>(maxRows));
  };
  store::LineWriter page;
  const std::size_t batters = rowsOf(s.BattingRows);
  WriteRows(page, s.BattingRows, batters, 17, {"OB%", "SLUG", "SLUG%", "AVE", "AVG", "OPS"});
  const ByDateGrid& b = s.BattingRows;
  const double ab = Sum(b, batters, 4);
  const double h = Sum(b, batters, 5);
  const double bb = Sum(b, batters, 11);
  // Hit batsmen and sacrifice flies have no column in the grid, so they come from the sums kept by
  // the refresh.
  const double hbp = s.BattingHitByPitch;
  const double sf = s.BattingSacrificeFlies;
  // Hits already count each extra-base hit once, so a double adds 1, a triple 2 and a homer 3. Ten
  // hits with two doubles, a triple and a homer make 10 + 2 + 2 + 3 = 17 bases.
  const double tb = h + Sum(b, batters, 6) + 2 * Sum(b, batters, 7) + 3 * Sum(b, batters, 8);
  const double avg = ab > 0 ? h / ab : 0;
  const double obpDivisor = ab + bb + hbp + sf;
  const double obp = obpDivisor > 0 ? (h + bb + hbp) / obpDivisor : 0;
  const double slg = ab > 0 ? tb / ab : 0;
  // The totals are staggered over two lines, odd columns here and even ones below, starting four
  // places further right, to give each sum 8 characters.
  page.TabTo(30);
  for (const std::size_t c : {3, 5, 7, 9, 11, 13}) page.Write(store::RightJustified(Plain(Sum(b, batters, c)), 8));
  page.Write(store::RightJustified(store::FormatNumber(avg, "#.000"), 10));
  page.Write(store::RightJustified(store::FormatNumber(slg, "#.000"), 12));
  page.EndLine();
  page.TabTo(34);
  for (const std::size_t c : {4, 6, 8, 10, 12}) page.Write(store::RightJustified(Plain(Sum(b, batters, c)), 8));
  page.Write(store::RightJustified(store::FormatNumber(obp, "#.000"), 12));
  page.Write(store::RightJustified(store::FormatNumber(obp + slg, "#.000"), 12));
  page.EndLine();
  page.EndLine();

  const std::size_t pitchers = rowsOf(s.PitchingRows);
  const ByDateGrid& p = s.PitchingRows;
  WriteRows(page, p, pitchers, 15, {"OB%", "SLUG", "SLUG%", "AVE", "AVG", "ERA", "IP", "OPS"});
  // The printed innings drop a part inning while the ERA keeps it: 100 outs print as 33 but divide
  // as 33.33.
  const int innings = s.PitchingOuts / 3;
  const double era = s.PitchingOuts >= 1 ? 9 * Sum(p, pitchers, 8) / (s.PitchingOuts / 3.0) : 0;
  page.TabTo(28);
  for (const std::size_t c : {3, 5, 7, 9, 11, 13}) {
    // Innings cells write thirds as tenths, so they cannot be added as numbers: 5.2 and 5.2 would
    // give 10.4, where 34 outs are 11.1. Column 5 therefore uses the outs.
    page.Write(c == 5 ? store::RightJustified(std::to_string(innings), 12) : store::RightJustified(Plain(Sum(p, pitchers, c)), 8));
  }
  page.Write(store::RightJustified(store::FormatNumber(era, "##0.00"), 10));
  page.EndLine();
  page.TabTo(36);
  for (const std::size_t c : {4, 6, 8, 10, 12, 14}) page.Write(store::RightJustified(Plain(Sum(p, pitchers, c)), 8));
  page.EndLine();
  return page.Lines();
}

bool ViewLeadersByDateReport(int maxRows) {
  std::string text;
  for (const std::string& line : LeadersByDateReport(maxRows)) text += line + "\r\n";
  // A failed write returns here, before the report state below is touched.
  try {
    store::WriteFileAtomically(ReportFilePath(), text);
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "Leaders By Date");
    return false;
  }
  store::NoteReportWritten();
  Report().ReportKind = "DATABASE";
  StatReportXXX();
  return true;
}

}  // namespace zephra::reports
