#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/records/indexed_array.h"

// Where the box score page finds the parts of the text box score: the
// batting and pitching blocks' header lines and columns, and the notes.
// `lines` holds report lines 1..count in entries 1.. (entry 0 unused);
// columns count from 1.
namespace zephra::reports {

// The `length` characters of `line` from `column`; fewer at its end.
std::string_view Cut(std::string_view line, int column, int length);
// From `column` to the end.
std::string_view CutFrom(std::string_view line, int column);

// A column of a table: its first text column, its length, the label's
// width (a part of the page's width) and its heading.
struct BoxColumn {
  int Start = 0;
  int Length = 0;
  double Width = 0;
  std::string Heading;
};

struct BattingLayout {
  int HeaderLine = 0;                     // 0: no batting header
  store::Array1<int, 1, 2> AtBatsColumn{};  // each side's "AB" heading
  std::vector<BoxColumn> Columns;         // widened, as both sides cut them
  int EndLine = 0;                        // the first line under both tables
};
BattingLayout FindBattingLayout(std::span<const std::string> lines);

// The line at which side's rows end: the first with its R column blank.
int BattingRowsEnd(std::span<const std::string> lines, const BattingLayout& layout, int side);

// Batting columns at these text columns are not shown.
bool HiddenBattingColumn(const BoxColumn& column);
// A heading as shown ("BI" reads "RBI") and its label's width.
std::string ShownBattingHeading(std::string_view heading);
double BattingColumnWidth(std::string_view shownHeading);

inline constexpr int kPitchingColumnsShown = 20;
struct PitchingLayout {
  store::Array1<int, 1, 2> HeaderLine{};  // 0: none
  std::vector<BoxColumn> Columns;         // from the visitors' header
};
PitchingLayout FindPitchingLayout(std::span<const std::string> lines);

// A pitching value's cut by its heading: the label's width, where it starts
// relative to the column's start and how long it is; `raw` for a heading
// not in the table (the column's own text, untrimmed), `blankOnTotals` for
// the per-pitcher columns.
struct PitchingCut {
  double Width = 0.025;
  int Shift = 0;
  int Length = 0;
  bool Raw = true;
  bool BlankOnTotals = false;
};
PitchingCut PitchingValueCut(std::string_view heading);

// The last of lines 1..100 ending "when winning run scored", 0 when none.
int WinningRunLine(std::span<const std::string> lines);
bool IsWalkOffLine(std::string_view line);

// A note's key caption (before its two trailing blanks) and its text, as
// the notes tab shows them.
std::string NoteKey(std::string_view line);
std::string NoteText(std::string_view line);

// The "Complete" tab's banner: the date and the closing line, or report
// line 1.
std::string BannerCaption(std::span<const std::string> lines);

}  // namespace zephra::reports
