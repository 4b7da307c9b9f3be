/*
 * Lays out the all-time leaders as one chain of labels, each placed from the one written before
 * it. Two headings come first; the category table then steers the columns, and each category
 * writes its caption followed by a rank, a name and a value per entry. Because positions come from
 * the panel's current label, the order of writing is the layout: a label added in between would
 * move everything below it.
 */
#include "shell/snapshot/players/all_time_view.h"

#include <string>

#include "platform/text_helpers.h"
#include "shell/news/career_totals_load.h"
#include "shell/snapshot/slot_helpers.h"
#include "store/basics/numbers.h"
#include "store/league/league_tables.h"

namespace zephra::shell {

namespace {

constexpr double kFirstLeft = 141;
constexpr double kRowRise = 5;

struct Category {
  const char* Caption;
  int List;
  int Column;  // 0 left, 1 middle, 2 right
};

// `List` indexes the leader lists and also picks the number format. Rows of one column must stay
// together, since a change of `Column` starts again below a heading and returning to an earlier
// column would write over it.
constexpr Category kCategories[] = {
    {"Average", 1, 0},         {"Hits", 2, 0},         {"Home Runs", 3, 0},     {"Triples", 4, 0},
    {"Doubles", 5, 0},         {"Runs Batting In", 6, 1}, {"Stolen Bases", 7, 1}, {"On Base%", 8, 1},
    {"Slugging%", 9, 1},       {"OPS", 10, 1},         {"Earned Run Average", 21, 2}, {"Wins", 22, 2},
    {"Saves", 23, 2},          {"Strikeouts", 24, 2},  {"Average Allowed", 25, 2},
};

struct Mask {
  int List;
  const char* Pattern;
  const char* After;
};
constexpr Mask kMasks[] = {
    {1, "#.000", "  "},    {8, "###.000", "  "}, {9, "###.000", "  "},
    {10, "###.000", "  "}, {21, "##0.00", ""},    {25, "#.000", ""},
};

// Keeps the last `width` characters: "7" in width 2 becomes " 7", but "123" loses its first digit
// and becomes "23".
std::string RightJustified(const std::string& text, std::size_t width) {
  const std::string padded = std::string(width, ' ') + text;
  return padded.substr(padded.size() - width);
}

PanelLabel& Caption(SnapshotPanel& panel, const char* caption, double left, double top) {
  return CaptionLabel(panel, caption, left, top, panel.NewsWidth * 0.32);
}

PanelLabel& RowLabel(SnapshotPanel& panel, double left, double top, double width, LabelAlignment alignment) {
  PanelLabel& label = panel.Next();
  label.Left = left;
  label.Top = top;
  label.Width = width;
  label.Alignment = alignment;
  return label;
}

void Entries(SnapshotPanel& panel, int list, const AllTimeLeaderList& leaders, double left) {
  const double w = panel.NewsWidth;
  int rank = 0;
  for (const AllTimeLeaderEntry& entry : leaders.Entries) {
    ++rank;
    // The rank has already been counted, so a skipped entry leaves a gap: if the second is
    // dropped, the rows read 1, 3.
    if (entry.Value <= 0 || entry.Value >= kAllTimeNoRate) continue;
    // Copied because `Next` may grow the label pool and move its labels, which would leave a
    // reference dangling. With the default height of 232, rows stand 227 twips apart.
    const PanelLabel above = panel.Current();
    PanelLabel& number = RowLabel(panel, left, above.Top + above.Height - kRowRise, w * 0.03, LabelAlignment::Right);
    number.Caption = RightJustified(std::to_string(rank), 2);
    const double top = number.Top;
    const double nameLeft = number.Left + number.Width;
    PanelLabel& name = RowLabel(panel, nameLeft, top, w * 0.2, LabelAlignment::Left);
    // A career without a first name still shows its last name two blanks in.
    name.Caption = "  " + std::string(platform::TrimmedText(entry.Name)) + (entry.InLeague ? "*" : "");
    // The three widths, 0.03, 0.2 and 0.09, add up to the 0.32 given to the caption above them.
    PanelLabel& value = RowLabel(panel, nameLeft + name.Width, top, w * 0.09, LabelAlignment::Right);
    value.Caption = AllTimeValueText(list, entry.Value);
  }
}

}  // namespace

std::string AllTimeValueText(int list, double value) {
  for (const Mask& mask : kMasks) {
    if (mask.List == list) return "  " + store::FormatNumber(value, mask.Pattern) + mask.After;
  }
  return "  " + RightJustified(std::to_string(static_cast<long long>(value)), 5) + "  ";
}

void DisplayAllTime(SnapshotPanel& panel, const AllTimeLeaderLists& lists) {
  const double lefts[] = {kFirstLeft, panel.Width * 0.34, panel.Width * 0.67};
  const PanelLabel batting = Caption(panel, "All-Time Batting Leaders", lefts[0], panel.Top / 2);
  const PanelLabel pitching = Caption(panel, "All-Time Pitching Leaders", lefts[2], panel.Top / 2);
  // The headings are already written, so they remain when career statistics are switched off.
  if (store::League().LeagueRules.DisplayCareerStats == 0) return;
  int column = -1;
  for (const Category& category : kCategories) {
    double top = 0;
    if (category.Column != column) {
      // The middle column has no heading of its own and starts level with the left one, below the
      // batting heading.
      const PanelLabel& heading = category.Column == 2 ? pitching : batting;
      top = heading.Top + heading.Height * 1.5;
      column = category.Column;
    } else {
      const PanelLabel& above = panel.Current();
      top = above.Top + above.Height * 1.5;
    }
    Caption(panel, category.Caption, lefts[category.Column], top);
    Entries(panel, category.List, lists[static_cast<std::size_t>(category.List)], lefts[category.Column]);
  }
}

void DisplaySnapShotAllTime(SnapshotPanel& panel, int, int) {
  // The career totals are loaded first because the leader lists are requested right after.
  LoadCareerTot();
  DisplayAllTime(panel, AllTimeLeaders(kAllTimeViewListSize));
}

}  // namespace zephra::shell
