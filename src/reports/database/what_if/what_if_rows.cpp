/*
 * Fills, sorts and prints the what-if grid. DisplayWhatIf tests each league player against the
 * filters and writes his real and recomputed lines side by side; the report is then made from the
 * grid's cells, so it keeps the order of the last sort. Row 0 holds the titles, and data rows
 * start at 1. The column layout is shared by all the functions here: number, name, team, ten real
 * values, a gap, ten recomputed values.
 */
#include "reports/database/what_if/what_if_rows.h"

#include <array>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/report_lines.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/files/file_error_report.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/line_writer.h"
#include "store/basics/report_file.h"

namespace zephra::reports {

namespace {

constexpr std::array<int, kWhatIfColumns> kWidths = {450, 1800, 450, 600, 385, 385, 385, 385, 385, 385, 460, 460,
                                                     460, 385, 600, 385, 385, 385, 385, 385, 385, 500, 500, 500};

std::string Abbreviation(const store::PlayerRecord& p) {
  // The range check keeps free agents and other codes out of the team table; they get an empty
  // text.
  return p.Team >= 1 && p.Team <= 80 ? store::Teams(p.Team).Abbreviation.Str() : std::string();
}

// The report's field width for a column by its title.
int FieldWidth(const std::string& title) {
  // The empty title is listed so that the gap column between the two lines prints three wide.
  static constexpr std::array<std::string_view, 13> kThree = {"CG", "GS", "SV", "W", "L", "SH", "SF",
                                                              "POS", "HR", "3B", "2B", "CS", ""};
  static constexpr std::array<std::string_view, 6> kFive = {"SB2", "SB3", "SBH", "CS2", "CS3", "CSH"};
  static constexpr std::array<std::string_view, 14> kSix = {"SB%", "SB2%", "SB3%", "SBH%", "IP",  "ERA", "PCT",
                                                            "AVE", "AVG",  "OB",   "SLG",  "ISO", "RC27", "TA"};
  // The grid's titles carry padding blanks and mixed case, so "  Avg" must become "AVG" to be
  // found.
  const std::string key = platform::UpperCase(platform::TrimmedText(title));
  const auto in = [&key](const auto& names) {
    for (const std::string_view name : names)
      if (key == name) return true;
    return false;
  };
  if (in(kThree)) return 3;
  if (in(kFive)) return 5;
  if (in(kSix)) return 6;
  return 4;
}

}  // namespace

store::GridTable WhatIfGrid(WhatIfReport report) {
  const bool batting = report == WhatIfReport::Batting;
  // There must be kWhatIfColumns titles, in the order of kWidths; the report also picks its field
  // widths from them.
  store::GridTable grid({"", batting ? "Batting" : "Pitching", "", "       AB", batting ? "    H" : "   H", "2B", "3B",
                         "HR", " BB", "   K", "  Avg", "  Ob", " Slg", " ", "      AB", "   H", "2B", "3B", "HR", " BB",
                         "   K", "  Avg", "  Ob", batting ? " Slg" : "  Slg"});
  for (int col = 0; col < kWhatIfColumns; ++col) grid.SetColWidth(col, kWidths[static_cast<std::size_t>(col)]);
  return grid;
}

void DisplayWhatIf(store::GridTable& grid, const WhatIfChoice& choice, const WhatIfFilters& filters) {
  // Replaces the whole grid, which drops the old rows and sets the titles for the report now
  // chosen.
  grid = WhatIfGrid(choice.Report);
  store::LeaguePlayerTables& players = store::PlayerTables();
  for (int n = 1; n <= players.LeaguePlayerCount; ++n) {
    const store::PlayerRecord& p = players.LeaguePlayers(n);
    if (!PassesWhatIfFilters(p, filters)) continue;
    const int row = grid.AddRow();
    grid.Cell(row, 0) = std::to_string(row);
    grid.Cell(row, 1) = std::string(platform::RightTrimmedText(p.LastName.Raw())) + "," +
                        std::string(platform::RightTrimmedText(p.FirstName.Raw()));
    grid.Cell(row, 2) = Abbreviation(p);
    const WhatIfLines lines = RecomputeWhatIfLine(p, choice);
    const std::array<std::string, 10> actual = lines.Actual.Texts();
    const std::array<std::string, 10> moved = lines.Recomputed.Texts();
    for (std::size_t i = 0; i < actual.size(); ++i) {
      // Real values fill columns 3 to 12 and recomputed ones 14 to 23; column 13 stays empty as
      // the gap.
      grid.Cell(row, 3 + static_cast<int>(i)) = actual[i];
      grid.Cell(row, 14 + static_cast<int>(i)) = moved[i];
    }
  }
}

void SortWhatIf(store::GridTable& grid, int column, int& sortColumn, int& sortDirection) {
  if (column < 0 || column >= grid.Cols()) return;
  // The direction flips whichever column is clicked: after an ascending sort on one column, a
  // click on another sorts descending. Any state other than 1 leads to ascending.
  if (sortDirection == 1) {
    grid.SortDescending(column);
    sortDirection = 2;
  } else {
    grid.SortAscending(column);
    sortDirection = 1;
  }
  sortColumn = column;
  // The first column is a rank and not an identity, so it is written anew after the rows move.
  for (int row = 1; row < grid.Rows(); ++row) grid.Cell(row, 0) = std::to_string(row);
}

std::vector<std::string> WhatIfReportLines(const store::GridTable& grid, int printMax) {
  const int players = grid.Rows() - 1;
  // A limit of zero, below zero or above the row count prints all players. With 25 players, 40
  // prints 25 and 10 prints the first 10.
  const int last = printMax <= 0 || printMax > players ? players : printMax;
  store::LineWriter page;
  // Starts at row 0, so the titles pass through the same tabs and widths as the data; a limit of
  // 10 gives 11 lines.
  for (int row = 0; row <= last; ++row) {
    page.Write(store::RightJustified(grid.Cell(row, 0), 2));
    page.Write(' ');
    page.TabTo(4);
    page.Write(store::Left(grid.Cell(row, 1), 17));
    page.TabTo(23);
    page.Write(store::Left(grid.Cell(row, 2), 7));
    page.TabTo(30);
    // Cells are trimmed before being justified, since the titles' own padding would upset the
    // columns. Each half takes 43 characters, and with the gap of 3 that makes 89.
    for (int col = 3; col < kWhatIfColumns; ++col)
      page.Write(store::RightJustified(platform::TrimmedText(grid.Cell(row, col)), FieldWidth(grid.Cell(0, col))));
    page.EndLine();
  }
  return page.Lines();
}

bool ViewWhatIfReport(const store::GridTable& grid, int printMax) {
  std::string text;
  for (const std::string& line : WhatIfReportLines(grid, printMax)) text += line + "\r\n";
  try {
    // A failed write returns from the handler, so the written note, the report kind and the
    // display below are skipped.
    store::WriteFileAtomically(ReportFilePath(), text);
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "What If Reports");
    return false;
  }
  store::NoteReportWritten();
  Report().ReportKind = "DATABASE";
  StatReportXXX();
  return true;
}

}  // namespace zephra::reports
