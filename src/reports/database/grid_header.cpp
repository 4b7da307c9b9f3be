/*
 * Lays out the player grid for a layout and writes the key explaining its statistics.
 * `DisplayHeader` sizes the grid to the fixed and ticked columns, appends one column per filled
 * slot, fills in the ticked headings, and then copies headings and widths to `HeaderDataGrid`.
 * Titles and long names come from the narration tables by statistic code, while padding and width
 * are chosen by title. The key is built last, from the layout as cleaned on the way.
 */
#include "reports/database/grid_header.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <string_view>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/database/database_layouts.h"

namespace zephra::reports {

namespace {

// Highest code looked up in the name tables. A code from 777 to 800 stays in the layout and still
// gets a column, but with an empty title.
constexpr int kHighestStatCode = 776;
constexpr int kClearedAbove = 800;

struct TitleGroup {
  int Value;
  std::initializer_list<std::string_view> Titles;
};

// The first group naming the title gives its value.
int ByTitle(const std::string& upper, std::initializer_list<TitleGroup> groups, int otherwise) {
  // Titles must match whole and in upper case, so "SB%" is not taken for "SB".
  for (const TitleGroup& g : groups)
    if (std::find(g.Titles.begin(), g.Titles.end(), upper) != g.Titles.end()) return g.Value;
  return otherwise;
}

std::string Title(int code) {
  if (code < 1 || code > kHighestStatCode) return {};
  return narration::Names().StatColumnTitles[code];
}

std::string LongName(int code) {
  if (code < 1 || code > kHighestStatCode) return {};
  return narration::Names().StatColumnNames[code];
}

}  // namespace

std::string StatHeading(const std::string& title) {
  // Only the last four characters, trimmed, decide the base padding: one character left gives five
  // blanks, two give two, more give none.
  const std::string_view tail =
      std::string_view(title).substr(title.size() > 4 ? title.size() - 4 : 0);
  const std::size_t shortLength = platform::Trimmed(tail).size();
  std::string heading = shortLength == 1 ? "     " + title : shortLength == 2 ? "  " + title : title;
  // These blanks come on top of the base padding. "BB" gets 2 + 1 = 3, "IP" gets 2 + 5 = 7, and
  // "ERA" gets 0 + 4 = 4.
  const int blanks = ByTitle(platform::UpperCase(title),
                             {{5, {"IP", "PCT", "/IP", "CT"}},
                              {4, {"ERA", "/G", "XXX", "IR", "IRS", "IR%", "R/G"}},
                              {3, {"SLG", "AVG", "OPS", "AST"}},
                              {2, {"OB", "RBI", "WHIP", "GRP", "IB"}},
                              {1, {"SS", "LF", "CF", "RF", "BB", "SV", "AB", "PA", "CHA", "SB%", "TP", "DP", "BI",
                                   "ISO", "QUA", "HLD", "SHO"}}},
                             0);
  return std::string(static_cast<std::size_t>(blanks), ' ') + heading;
}

int StatColumnWidth(const std::string& title) {
  // A title in none of the groups gets 450.
  return ByTitle(platform::UpperCase(title),
                 {{1000, {"TYPE"}},
                  {900, {"SPECIALTY", "HOLD-RATE"}},
                  {600, {"STARTER", "RELIEF", "CLOSER", "CLUTCH", "ARM-C", "ARM-OF", "PB RATE", "BUNT-S", "BUNT-H",
                         "JUMP"}},
                  {575, {"/G", "/IP", "CT", "IR%", "R/G", "POWL", "POWR"}},
                  {750, {"ERA", "WHIP", "PCT"}},
                  {620, {"IP", "OPS"}},
                  {400, {"SB", "CS", "CG", "GS", "SV", "HR", "2B", "3B", "GF", "SF", "SH", "HP", "DUR"}},
                  {500, {"W", "L"}},
                  {570, {"AVE", "AVG", "RC27", "SLG", "SLUG", "OB", "ISO", "TA", "SB%", "SB2%", "SB3%", "SBH%"}}},
                 450);
}

void DisplayHeader(DatabaseView& view, store::SetupRecord& setup) {
  const int layout = view.CurrentLayout;
  store::GridTable& grid = view.DataGrid;
  const DatabaseBoxes& boxes = view.Boxes;
  // Dropping back to the fixed and ticked columns removes the previous layout's statistics, so the
  // slots below can append from a known place.
  grid.SetCols(3 + boxes.DisplayColumns());
  for (int c = 3; c < grid.Cols(); ++c) grid.Cell(0, c).clear();
  grid.Cell(0, 1) = std::string(platform::RightTrimmed(setup.ReportLayoutNames[layout].Raw()));
  grid.SetRowHeight(0, 0);

  for (int slot = 1; slot <= kLayoutSlots; ++slot) {
    // A reference into `setup`: zeroing an oversized code changes the stored layout itself, and
    // the key and row code then see an empty slot too.
    std::int16_t& code = setup.StatColumnLayout(layout, slot);
    if (code > kClearedAbove) code = 0;
    if (code <= 0) continue;
    const std::string title = Title(code);
    // The old column count is the index of the column about to be added.
    const int col = grid.Cols();
    grid.SetCols(col + 1);
    grid.Cell(0, col) = StatHeading(title);
    grid.SetColWidth(col, StatColumnWidth(title));
  }

  // A Real and a Replay column side by side share one heading.
  for (int c = 1; c <= 29 && c + 1 < grid.Cols(); c += 2)
    if (!grid.Cell(0, c).empty() && grid.Cell(0, c + 1) == grid.Cell(0, c)) grid.Cell(0, c + 1).clear();

  int col = 3;
  // `col` moves only for a ticked box, so the ticked columns close up: with just Year and WAR
  // ticked, they take columns 3 and 4. The order of the calls is the order on screen.
  const auto place = [&](bool ticked, const char* heading, int width) {
    if (!ticked) return;
    grid.Cell(0, col) = heading;
    grid.SetColWidth(col, width);
    ++col;
  };
  place(boxes.Position, "   Pos", 500);
  place(boxes.Year, "Year", 500);
  place(boxes.Age, "Age", 360);
  place(boxes.Rating, "Rate", 500);
  // Both forms hang on the same box and take one column, so the scale changes heading and width
  // but not the position of what follows.
  if (view.SalaryScale == 1)
    place(boxes.Value, "         Salary", 1000);
  else
    place(boxes.Value, "  Val(K)", 640);
  place(boxes.War, "WAR", 500);

  // Copied once headings and widths are final, so headings blanked for a shared pair are blank
  // here as well.
  store::GridTable& header = view.HeaderDataGrid;
  header.SetCols(grid.Cols());
  for (int c = 0; c < grid.Cols(); ++c) {
    header.SetColWidth(c, grid.ColWidth(c));
    header.Cell(0, c) = grid.Cell(0, c);
  }
  view.KeyLines = StatKeyLines(setup, layout);
}

std::vector<std::string> StatKeyLines(const store::SetupRecord& setup, int layout) {
  std::vector<std::string> lines{""};
  for (int slot = 1; slot <= kLayoutSlots; ++slot) {
    const int code = setup.StatColumnLayout(layout, slot);
    const std::string title = Title(code);
    // Empty slots and codes above 776 have no title and so get no line in the key.
    if (title.empty()) continue;
    // The title is fitted to exactly 15 characters, keeping its end if longer, so that the long
    // names line up. "ERA" gets 12 blanks in front.
    const std::string cut = title.size() > 15 ? title.substr(title.size() - 15) : title;
    lines.push_back(std::string(15 - cut.size(), ' ') + cut + "  " + LongName(code));
  }
  for (const char* line : {"", "               Rp Replay Stat", "", "     *Rating - Overall player rating.",
                           "     *Salary - Player value/salary.", "     *WAR - Wins above replacement", "",
                           "     *Not used in game results. Reference only."})
    lines.emplace_back(line);
  return lines;
}

}  // namespace zephra::reports
