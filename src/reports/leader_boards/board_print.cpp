/*
 * Writes the leader boards as plain text lines and hands them on as a report file.
 * `BuildLeaderReport` saves the setup, collects the lines through `PrintLeaderBoards`, writes them
 * in one go and only then passes the report on for showing. `PrintLeaderBoards` refills the shared
 * board's grids as it goes, so the order of the boards matters for what the "+" boards contain.
 * Grids are set side by side by `WriteBlock`, which builds each line through a `CellRow`.
 */
#include "reports/leader_boards/board_print.h"

#include <algorithm>
#include <array>

#include "reports/leader_boards/awards/award_races.h"
#include "reports/leader_boards/boards/batting_grids.h"
#include "reports/leader_boards/board_state.h"
#include "reports/leader_boards/boards/fielding_grids.h"
#include "reports/leader_boards/boards/pitching_grids.h"
#include "reports/report_lines.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/files/file_error_report.h"
#include "store/files/file_names.h"
#include "store/basics/report_file.h"
#include "store/setup/setup_file.h"

namespace zephra::reports {

namespace {

// Columns count from 1, so the cell at column 30 follows 29 characters.
constexpr int kCellColumns[] = {1, 30, 60, 90};
constexpr int kPrintZone = 14;
// Passed as the grid count for fielding, so index 11, the last of the twelve grids, is not
// written.
constexpr int kHomeRunsRobbed = 11;

using Grid = std::vector<std::string>;

// A row of report cells: before each cell, blanks up to its column, or a
// line end and blanks when the line already reaches past it.
class CellRow {
 public:
  explicit CellRow(std::vector<std::string>& lines) : lines_(lines) {}
  void Cell(int column, const std::string& text) {
    // A cell of 29 characters at column 1 still lets column 30 follow on the same line, directly
    // against it. One of 30 characters pushes the next cell to a new line.
    if (static_cast<int>(line_.size()) + 1 > column) {
      lines_.push_back(std::move(line_));
      // The string has just been moved from, so it is cleared to start the new line from a known
      // state.
      line_.clear();
    }
    line_.resize(static_cast<std::size_t>(column - 1), ' ');
    line_ += text;
  }
  // The last line is added only when the row goes out of scope, so a row must end before anything
  // that should follow it is written. `lines` must outlive the row.
  ~CellRow() { lines_.push_back(std::move(line_)); }

 private:
  std::vector<std::string>& lines_;
  std::string line_;
};

const std::string& RowOf(const Grid& grid, int row) {
  // Static, because the function returns a reference that has to stay valid after the call.
  static const std::string kEmpty;
  return row >= 0 && row < static_cast<int>(grid.size()) ? grid[static_cast<std::size_t>(row)] : kEmpty;
}

// Rows 0..`last` of the grids of `block`, side by side; a grid index past
// `count` is not written.
template <std::size_t N>
void WriteBlock(std::vector<std::string>& lines, const std::array<Grid, N>& grids, std::array<int, 4> block,
                int last, int count = static_cast<int>(N)) {
  // Row 0 is the heading, so a `last` of 0 still prints the headings alone.
  for (int r = 0; r <= last; ++r) {
    CellRow row(lines);
    for (std::size_t c = 0; c < block.size(); ++c) {
      if (block[c] >= count) continue;
      // A grid that is too short gives an empty cell, which keeps the later cells in their
      // columns.
      row.Cell(kCellColumns[c], RowOf(grids[static_cast<std::size_t>(block[c])], r));
    }
  }
  lines.emplace_back();
}

void WriteMainRows(std::vector<std::string>& lines, const Grid& grid, int last) {
  // Stops at the end of the grid, so a top 100 with 40 ranked players prints 40 rows and no blank
  // filler.
  for (int r = 0; r <= last && r < static_cast<int>(grid.size()); ++r) lines.push_back(grid[static_cast<std::size_t>(r)]);
  lines.emplace_back();
}

// Three blocks of four category grids, b, b + 3, b + 6 and b + 9.
template <std::size_t N>
void WriteCategories(std::vector<std::string>& lines, const std::array<Grid, N>& grids, int rows, int count = N) {
  // The blocks are 0, 3, 6, 9, then 1, 4, 7, 10, then 2, 5, 8, 11, which covers the first twelve
  // categories once each.
  for (int b = 0; b <= 2; ++b) WriteBlock(lines, grids, {b, b + 3, b + 6, b + 9}, rows, count);
}

// The "+" boards: six blocks b = 12..17 of b, b + 6, b + 12 and b + 18.
template <std::size_t N>
void WritePlusCategories(std::vector<std::string>& lines, const std::array<Grid, N>& grids, int rows) {
  // From 12, 18, 24, 30 to 17, 23, 29, 35, these blocks cover categories 12 to 35 once each, so
  // they need a set of 36 grids.
  for (int b = 12; b <= 17; ++b) WriteBlock(lines, grids, {b, b + 6, b + 12, b + 18}, rows);
  lines.emplace_back();
}

// An award line and blanks up to the next print zone.
std::string Zoned(const std::string& line) {
  std::string text = line;
  // At least one blank is added: 27 characters become 28, but 28 become 42.
  text.resize((text.size() / kPrintZone + 1) * kPrintZone, ' ');
  return text;
}

void WriteRace(std::vector<std::string>& lines, const std::vector<AwardRow>& race, int rows) {
  for (int r = 0; r <= rows && r < static_cast<int>(race.size()); ++r) {
    lines.push_back(Zoned(race[static_cast<std::size_t>(r)].Line));
  }
}

// A list without a selection counts as "None", so the row counts made from it are never negative.
int Choice(const LeaderList& list) { return std::max(list.Index, 0); }

}  // namespace

void PrintLeaderBoards(std::vector<std::string>& lines) {
  LeaderBoardState& board = Board();
  const PrintChoices& print = board.Print;
  board.SecondaryRows = 5 * Choice(board.SubList);
  const int rows = board.SecondaryRows;
  lines.emplace_back("    Zephra Leader Boards");
  lines.emplace_back();
  // The size is that of the grid before the refill, so the board must already have been filled
  // with a heading and at least two rows.
  if (print.Batting && board.BattingGridRows.size() > 2) {
    BattingGrids(board.BatterCandidates);
    WriteMainRows(lines, board.BattingGridRows, 5 * Choice(board.BatList));
    WriteCategories(lines, board.BatSubGridRows, rows);
  }
  // The refill above fills all 36 category grids, so when both batting boards are checked this one
  // shows the fresh values.
  if (print.BattingPlus) WritePlusCategories(lines, board.BatSubGridRows, rows);
  if (print.Pitching && board.PitchingGridRows.size() > 2) {
    PitchingGrids(board.PitcherCandidates);
    WriteMainRows(lines, board.PitchingGridRows, 5 * Choice(board.PitchList));
    WriteCategories(lines, board.PitchSubGridRows, rows);
  }
  if (print.PitchingPlus) WritePlusCategories(lines, board.PitchSubGridRows, rows);
  if (print.Fielding && board.FieldingGridRows.size() > 2) {
    for (int tab = 0; tab < kFieldingTabs; ++tab) {
      // `FieldingGrids` takes no argument, so the position is handed over through the board before
      // each refill.
      board.FieldingTab = tab;
      FieldingGrids();
      WriteMainRows(lines, board.FieldingGridRows, 5 * Choice(board.FieldList));
      WriteCategories(lines, board.FieldSubGridRows, rows, kHomeRunsRobbed);
    }
  }
  if (print.MvpQuillon && board.MvpGridRows.size() > 3) {
    DisplayMvpAndQuillonLeaders();
    lines.emplace_back();
    // The races have no list of their own here; the row count of the category lists limits them.
    WriteRace(lines, board.MvpGridRows, rows);
    lines.emplace_back();
    lines.emplace_back();
    WriteRace(lines, board.QuillonGridRows, rows);
    lines.emplace_back();
  }
}

bool BuildLeaderReport() {
  store::SaveSetupFile();
  LeaderBoardState& board = Board();
  board.PrintingFlag = true;
  std::vector<std::string> lines;
  PrintLeaderBoards(lines);
  board.PrintingFlag = false;
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  try {
    // The whole text exists before the file is touched. On a failure the function leaves before
    // the report is noted or shown.
    store::WriteFileAtomically(ReportFilePath(), text);
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "Leader Boards");
    return false;
  }
  store::NoteReportWritten();
  Report().ReportKind = "LEADERS";
  StatReportXXX();
  return true;
}

}  // namespace zephra::reports
