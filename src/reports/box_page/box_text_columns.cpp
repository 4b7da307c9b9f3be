/*
 * Finds where things stand in a text box score: the batting and pitching headers, their columns,
 * the end of the batting rows, the notes and the banner. Lines and columns count from 1, and 0
 * means not found. The layout functions split a header line into runs of non-blanks, then adjust
 * them from tables keyed by heading, because values can be wider than the headings over them. The
 * tabs cut their text with the results, through the same bounds-checked `Cut` used here.
 */
#include "reports/box_page/box_text_columns.h"

#include <algorithm>

#include "platform/text_helpers.h"
#include "postgame/text_box/text_box_layout.h"

namespace zephra::reports {

namespace tb = postgame::text_box;
using platform::Trimmed;

namespace {

constexpr int kBattingHeaderSearch = 10;   // the batting header is among the first lines
constexpr int kAtBatsScanEnd = 180;
constexpr int kHomeAtBatsFrom = 25;        // an "AB" from here on is the home team's
constexpr int kFirstBattingColumn = 15;
constexpr int kFirstHiddenBattingColumn = 54;
constexpr int kLastHiddenBattingColumn = 79;
constexpr int kFirstPitchingColumn = 27;
constexpr int kLastPitchingColumn = 100;
constexpr int kPitchingHeaderSearchFrom = 10;
constexpr int kWinningRunSearch = 100;
constexpr std::string_view kAtBats = "AB";
constexpr std::string_view kWinningRunScored = "when winning run scored";
// These two checks stop the build if the report's own wording moves away from what is searched for
// here.
static_assert(tb::kWalkOffThreeOuts.ends_with(kWinningRunScored));
static_assert(tb::kBattingBaseHeader.starts_with(kAtBats));

int Count(std::span<const std::string> lines) { return lines.empty() ? 0 : static_cast<int>(lines.size()) - 1; }

bool Blank(std::string_view text) { return Trimmed(text).empty(); }

// Each maximal run of non-blanks of `line` that starts within from..to.
std::vector<BoxColumn> Runs(std::string_view line, int from, int to, std::size_t most) {
  // A run already under way at `from` is skipped, since the character before it is not blank; one
  // that starts by `to` is kept whole even if it ends later. "AB  R" gives a run at column 1 of
  // length 2 and one at column 5 of length 1.
  std::vector<BoxColumn> runs;
  const int end = std::min(to, static_cast<int>(line.size()));
  for (int c = std::max(from, 1); c <= end && runs.size() < most; ++c) {
    const bool starts = line[static_cast<std::size_t>(c - 1)] != ' ' &&
                        (c == 1 || line[static_cast<std::size_t>(c - 2)] == ' ');
    if (!starts) continue;
    int length = 1;
    while (c + length <= static_cast<int>(line.size()) && line[static_cast<std::size_t>(c + length - 1)] != ' ') {
      ++length;
    }
    runs.push_back({c, length, 0, std::string(Cut(line, c, length))});
    // The loop's own step then lands on the blank after the run.
    c += length - 1;
  }
  return runs;
}

// Columns whose values may run wider than their heading.
struct Widening {
  std::string_view Heading;
  int MoveLeft;
  int Grow;
};
// Growing by more than the move also widens to the right: "PO" at 40..41 becomes 38..42, while "H"
// at 30 becomes 29..30 and keeps its right edge.
constexpr Widening kWidenings[] = {{"PO", 2, 3}, {"OPS", 2, 3}, {"A", 1, 2}, {"E", 1, 3}, {"H", 1, 1},
                                   {"R", 1, 1},  {"K", 1, 1},   {"W", 1, 1}, {"LOB", 1, 1}};

struct HeadingWidth {
  std::string_view Heading;
  double Width;
};
constexpr HeadingWidth kBattingWidths[] = {{"E", 0.016},   {"H", 0.021},   {"R", 0.021},   {"K", 0.021},
                                           {"W", 0.021},   {"A", 0.021},   {"AB", 0.028},  {"HR", 0.028},
                                           {"PO", 0.028},  {"RBI", 0.033}, {"LOB", 0.033}, {"Avg", 0.038},
                                           {"OPS", 0.041}};
constexpr double kOtherBattingWidth = 0.025;

struct PitchingCutRow {
  std::string_view Heading;
  PitchingCut Cut;
};
// Shifts count from the heading's first column: "ERA" at column 60 with -2 and 5 reads 58..62.
// Headings here must match the trimmed heading exactly.
constexpr PitchingCutRow kPitchingCuts[] = {
    {"IP", {0.035, -2, 4, false, false}},  {"H", {0.025, -1, 2, false, false}},
    {"R", {0.025, -1, 2, false, false}},   {"W", {0.025, -1, 2, false, false}},
    {"K", {0.025, -1, 2, false, false}},   {"ER", {0.03, 0, 2, false, false}},
    {"HR", {0.03, 0, 2, false, false}},    {"Ct", {0.03, -1, 3, false, false}},
    {"S", {0.03, -2, 3, false, false}},    {"B", {0.025, -2, 3, false, false}},
    {"BF", {0.03, -1, 3, false, false}},   {"ERA", {0.047, -2, 5, false, false}},
    {"EPC", {0.065, -5, 10, false, true}}, {"Stf", {0.035, 0, 3, false, true}},
    {"GSc", {0.035, 0, 3, false, true}}};

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

}  // namespace

// The result is a view into `line` and must not outlive it. Columns left of 1 use up length
// instead of moving the cut: column -1 with length 4 gives columns 1..2. Past the line's end the
// result is short or empty, so callers need not check line lengths.
std::string_view Cut(std::string_view line, int column, int length) {
  if (length <= 0) return {};
  if (column < 1) {
    length += column - 1;
    column = 1;
    if (length <= 0) return {};
  }
  const auto from = static_cast<std::size_t>(column - 1);
  if (from >= line.size()) return {};
  return line.substr(from, static_cast<std::size_t>(length));
}

std::string_view CutFrom(std::string_view line, int column) {
  const auto from = static_cast<std::size_t>(std::max(column, 1) - 1);
  return from >= line.size() ? std::string_view() : line.substr(from);
}

BattingLayout FindBattingLayout(std::span<const std::string> lines) {
  BattingLayout layout;
  const int count = Count(lines);
  for (int i = 1; i <= std::min(kBattingHeaderSearch, count); ++i) {
    // No break here: the last match among the first ten lines is the header.
    if (Cut(lines[static_cast<std::size_t>(i)], tb::kBattingHeaderColumn, 2) == kAtBats) layout.HeaderLine = i;
  }
  if (layout.HeaderLine == 0) return layout;
  const std::string& header = lines[static_cast<std::size_t>(layout.HeaderLine)];
  for (int c = 1; c <= kAtBatsScanEnd; ++c) {
    if (Cut(header, c, 2) == kAtBats) layout.AtBatsColumn[c < kHomeAtBatsFrom ? 1 : 2] = c;
  }
  // The home half has the same lead before its "AB" as the visitors' half, so this is the last
  // column before it. Without a home "AB" the value is negative and no columns are found.
  const int visitorsEnd = layout.AtBatsColumn[2] - tb::kBattingHeaderColumn;
  layout.Columns = Runs(header, kFirstBattingColumn, visitorsEnd, header.size());
  for (BoxColumn& column : layout.Columns) {
    for (const Widening& w : kWidenings) {
      if (w.Heading != column.Heading) continue;
      column.Start -= w.MoveLeft;
      column.Length += w.Grow;
    }
    // The width goes by the shown heading: "BI" is looked up as "RBI" and gets 0.033, where "BI"
    // itself would fall to 0.025.
    column.Width = BattingColumnWidth(ShownBattingHeading(column.Heading));
  }
  // Needs the at-bats columns found above. The longer of the two tables decides where the batting
  // block ends.
  for (int side = 1; side <= 2; ++side) layout.EndLine = std::max(layout.EndLine, BattingRowsEnd(lines, layout, side));
  return layout;
}

int BattingRowsEnd(std::span<const std::string> lines, const BattingLayout& layout, int side) {
  const int atBats = layout.AtBatsColumn[side];
  if (layout.HeaderLine == 0 || atBats < tb::kBattingHeaderColumn) return layout.HeaderLine + 1;
  const int count = Count(lines);
  for (int i = layout.HeaderLine + 1; i <= count; ++i) {
    if (Blank(Cut(lines[static_cast<std::size_t>(i)], atBats + 3, 3))) return i;
  }
  return count + 1;
}

bool HiddenBattingColumn(const BoxColumn& column) {
  // Columns from `FindBattingLayout` arrive here already widened, so the limits apply to the moved
  // start, not to the heading's place in the header line.
  return column.Start >= kFirstHiddenBattingColumn && column.Start <= kLastHiddenBattingColumn;
}

std::string ShownBattingHeading(std::string_view heading) {
  return heading == "BI" ? std::string("RBI") : std::string(heading);
}

double BattingColumnWidth(std::string_view shownHeading) {
  for (const HeadingWidth& w : kBattingWidths) {
    if (w.Heading == shownHeading) return w.Width;
  }
  return kOtherBattingWidth;
}

PitchingLayout FindPitchingLayout(std::span<const std::string> lines) {
  PitchingLayout layout;
  const int count = Count(lines);
  const auto width = static_cast<int>(tb::kPitchingBaseHeader.size());
  // The first match belongs to side 1 and the second to side 2; the search stops there, which also
  // keeps the index within the two sides.
  for (int i = kPitchingHeaderSearchFrom, side = 1; i <= count && side <= 2; ++i) {
    if (Cut(lines[static_cast<std::size_t>(i)], tb::kPitchingHeaderColumn, width) == tb::kPitchingBaseHeader) {
      layout.HeaderLine[side++] = i;
    }
  }
  if (layout.HeaderLine[1] == 0) return layout;
  // Only the first header is split, so the second table must be laid out in the same columns.
  layout.Columns = Runs(lines[static_cast<std::size_t>(layout.HeaderLine[1])], kFirstPitchingColumn,
                        kLastPitchingColumn, kPitchingColumnsShown);
  for (BoxColumn& column : layout.Columns) column.Width = PitchingValueCut(column.Heading).Width;
  return layout;
}

PitchingCut PitchingValueCut(std::string_view heading) {
  for (const PitchingCutRow& row : kPitchingCuts) {
    if (row.Heading == heading) return row.Cut;
  }
  return {};
}

// Only the ending is compared, so the line counts whatever number of outs it begins with.
bool IsWalkOffLine(std::string_view line) { return Trimmed(line).ends_with(kWinningRunScored); }

int WinningRunLine(std::span<const std::string> lines) {
  int found = 0;
  for (int i = 1; i <= std::min(kWinningRunSearch, Count(lines)); ++i) {
    if (IsWalkOffLine(lines[static_cast<std::size_t>(i)])) found = i;
  }
  return found;
}

// Labels are tested on the trimmed line, but the general cuts use the line as it stands. A wrapped
// line, indented by three or more, therefore gets a blank key.
std::string NoteKey(std::string_view line) {
  const std::string_view text = Trimmed(line);
  if (StartsWith(text, tb::kGreatPlaysLabel.substr(0, 5))) return " Great";
  if (StartsWith(text, tb::kPoorPlaysLabel)) return "  Poor";
  if (StartsWith(text, tb::kGameMvpLabel.substr(0, 5))) return " MVP";
  if (StartsWith(text, tb::kGameWinningRbiLabel.substr(0, 5))) return " GWRBI";
  if (StartsWith(text, Trimmed(tb::kCaughtStealingLabel).substr(0, 2))) return " CS/PO";
  if (StartsWith(text, tb::kPitcherPickoffsLabel.substr(0, 10)) ||
      StartsWith(text, tb::kCatcherPickoffsLabel.substr(0, 10))) {
    return " " + std::string(Cut(line, 1, 10));
  }
  if (StartsWith(text, tb::kCatcherInterferenceLabel.substr(0, 11))) return " " + std::string(Cut(line, 1, 11));
  return " " + std::string(Cut(line, 1, 3));
}

std::string NoteText(std::string_view line) {
  const std::string_view text = Trimmed(line);
  struct From {
    std::string_view Start;
    std::size_t Label;
  };
  // Text starts right after the label, counted from column 1 of the line: a label of 10 characters
  // gives column 11. Other notes start at the common list column.
  const From kFrom[] = {{"Game ", tb::kGameMvpLabel.size()},
                        {"GWRBI", tb::kGameWinningRbiLabel.size()},
                        {"Great", tb::kGreatPlaysLabel.size()},
                        {"Poor-", tb::kPoorPlaysLabel.size()},
                        {"Picko", tb::kPitcherPickoffsLabel.size()},
                        {"Catch", tb::kCatcherInterferenceLabel.size()}};
  for (const From& f : kFrom) {
    if (StartsWith(text, f.Start)) return " " + std::string(Trimmed(CutFrom(line, static_cast<int>(f.Label) + 1)));
  }
  const std::string rest = " " + std::string(Trimmed(CutFrom(line, tb::kNoteListColumn)));
  // A long list's wrapped line stands indented under the list.
  return Blank(Cut(line, 1, 6)) ? std::string(7, ' ') + rest : rest;
}

std::string BannerCaption(std::span<const std::string> lines) {
  constexpr std::string_view kEndings[] = {" Game", " None", " Rain", "ame 1", "ame 2", "ame 3",
                                           "ame 4", "ame 5", "ame 6", "ame 7", "ame 8", "ame 9"};
  const int count = Count(lines);
  const std::string_view first = count >= 1 ? std::string_view(lines[1]) : std::string_view();
  std::string caption;
  for (int i = 1; i <= count; ++i) {
    const std::string_view text = Trimmed(lines[static_cast<std::size_t>(i)]);
    if (text.size() >= 5 && platform::OneOf(text.substr(text.size() - 5), kEndings)) {
      caption = std::string(Trimmed(Cut(first, 1, 12))) + "   " + std::string(text);
    }
  }
  return caption.empty() ? std::string(Trimmed(Cut(first, 1, 60))) : caption;
}

}  // namespace zephra::reports
