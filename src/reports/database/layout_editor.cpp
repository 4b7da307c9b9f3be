/*
 * Supplies the layout editor's lists and applies its edits to the setup record in memory; nothing
 * here saves it. Statistics are offered by name but stored by code, so a pick is turned back into
 * a code by searching the list's look-up range. `ChooseEditColumn` is where built-in layouts are
 * refused, and the column it returns is the one `PickStatistic` and `DeleteColumn` work on.
 */
#include "reports/database/layout_editor.h"

#include <algorithm>
#include <cstdio>

#include "narration/state.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/database/database_layouts.h"

namespace zephra::reports {

namespace {

// A code outside the table gives an empty name, which callers treat as no statistic. Trailing
// blanks are cut so that the offered names and the later look-up compare equal.
std::string NameOf(int code) {
  const auto& names = narration::Names().StatColumnNames;
  if (code < names.kLo || code > names.kHi) return {};
  return std::string(platform::RightTrimmedText(names[code]));
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void AddNonEmpty(std::vector<std::string>& out, int from, int to) {
  for (int code = from; code <= to; ++code)
    if (const std::string name = NameOf(code); !name.empty()) out.push_back(name);
}

// `suffix` has to be in upper case, since only the name is converted for the comparison; the name
// is returned in its own case.
std::vector<std::string> Ending(int from, int to, const std::string& suffix) {
  std::vector<std::string> out;
  for (int code = from; code <= to; ++code) {
    const std::string name = NameOf(code);
    if (!name.empty() && EndsWith(platform::UpperCase(name), suffix)) out.push_back(name);
  }
  return out;
}

// Layouts count from 0 here but from 1 on screen, where layout 0 is listed as 1.
bool UserLayout(int layout) { return layout > kLastBuiltInLayout && layout < kDatabaseLayouts; }

}  // namespace

std::vector<std::string> LayoutListEntries(const store::SetupRecord& setup) {
  std::vector<std::string> out;
  for (int n = 0; n < kDatabaseLayouts; ++n) {
    std::string name(platform::RightTrimmedText(setup.ReportLayoutNames[n].Raw()));
    out.push_back(" " + std::to_string(n + 1) + " " + (name.empty() ? std::string("Noname") : name));
  }
  return out;
}

std::vector<std::string> LayoutColumnRows(const store::SetupRecord& setup, int layout) {
  layout = std::clamp(layout, 0, kDatabaseLayouts - 1);
  std::vector<std::string> out;
  for (int i = 1; i <= kEditableColumns; ++i) {
    char number[8];
    std::snprintf(number, sizeof number, "%3d", i);
    const int code = setup.StatColumnLayout(layout, i);
    // An empty column still gets its row, such as "  7-", so row and column numbers stay in step
    // for `ChooseEditColumn`.
    out.push_back(std::string(number) + "-" + (code > 0 ? NameOf(code) : std::string()));
  }
  return out;
}

std::vector<StatisticList> StatisticLists() {
  std::vector<StatisticList> lists;
  // The first two names are placed by hand to head the list; the loop starts at 2 so that code 1
  // is not listed twice.
  std::vector<std::string> all = {NameOf(1), "Plate Appearances"};
  for (int code = 2; code <= 700; ++code) {
    const std::string name = NameOf(code);
    // "Real" and "Replay" are left out of this list by exact name; longer names containing those
    // words stay.
    if (!name.empty() && name != "Real" && name != "Replay") all.push_back(name);
  }
  lists.push_back({"All Available Stats", "AllAvailableList", all, 1, 700});
  std::vector<std::string> batting = {NameOf(1), "Plate Appearances"};
  // The two ranges here decide only what is offered. The choice is looked up over the wider 1 to
  // 700 given with the list.
  AddNonEmpty(batting, 2, 23);
  AddNonEmpty(batting, 120, 149);
  batting.push_back("Runs Created/27 Outs");
  lists.push_back({"Batting", "BatList", batting, 1, 700});
  std::vector<std::string> pitching;
  AddNonEmpty(pitching, 151, 299);
  lists.push_back({"Pitching", "PitchList", pitching, 1, 700});
  lists.push_back({"Pinch Hitting", "PinchList", Ending(1, 700, "AS PINCH HITTER"), 1, 700});
  lists.push_back({"Batting At Home", "BatHomeList", Ending(1, 150, "AT HOME"), 1, 700});
  // A name ending in "ALLOWED VS LEFTY" also ends in "VS LEFTY". Stopping at 150 keeps such names
  // at 151 and above out of the batting list.
  lists.push_back({"Batting vs L", "BattingVSLEFTY", Ending(1, 150, "VS LEFTY"), 1, 700});
  lists.push_back({"Batting vs R", "BattingVSRIGHTY", Ending(1, 150, "VS RIGHTY"), 1, 700});
  lists.push_back({"Batting On Road", "BatRoadList", Ending(1, 150, "ON ROAD"), 1, 200});
  lists.push_back({"Pitching vs L", "PitchingVsLefty", Ending(151, 300, "ALLOWED VS LEFTY"), 100, 300});
  lists.push_back({"Pitching vs R", "PitchingVsRighty", Ending(151, 300, "ALLOWED VS RIGHTY"), 100, 300});
  lists.push_back({"Pitching At Home", "PitchingAtHomeList", Ending(151, 300, "ALLOWED AT HOME"), 100, 300});
  lists.push_back({"Pitching On Road", "PitchingOnRoadList", Ending(101, 300, "ALLOWED ON ROAD"), 100, 300});
  std::vector<std::string> totals;
  AddNonEmpty(totals, 301, 308);
  AddNonEmpty(totals, 385, 392);
  lists.push_back({"Total Fielding", "TotalFieldingList", totals, 301, 500});
  std::vector<std::string> byPosition;
  // This range contains 385 to 392, so those names appear both here and under "Total Fielding".
  AddNonEmpty(byPosition, 310, 397);
  lists.push_back({" Fielding By Position", "FieldingPositionList", byPosition, 301, 500});
  std::vector<std::string> defence;
  AddNonEmpty(defence, 421, 440);
  lists.push_back({"Defensive Ratings", "DefensiveRatingsList", defence, 401, 500});
  return lists;
}

int ChooseEditColumn(int layout, int row, int editColumn) {
  // Rows count from 0 and columns from 1, so row 0 edits column 1.
  if (UserLayout(layout)) return row + 1;
  platform::Tell(kMayNotModify);
  return editColumn;
}

void PickStatistic(store::SetupRecord& setup, int layout, int editColumn, const StatisticList& list,
                   const std::string& name) {
  if (editColumn < 1 || editColumn > kEditableColumns || layout < 0 || layout >= kDatabaseLayouts) return;
  // The search runs on after a match, so the last one stays: a name found at codes 12 and 140
  // stores 140. A name not found in the range leaves the column as it was.
  for (int code = list.LookFrom; code <= list.LookTo; ++code)
    if (NameOf(code) == name && !name.empty()) setup.StatColumnLayout(layout, editColumn) = static_cast<std::int16_t>(code);
}

void DeleteColumn(store::SetupRecord& setup, int layout, int editColumn) {
  if (editColumn < 1 || editColumn > kEditableColumns || layout < 0 || layout >= kDatabaseLayouts) return;
  // Code 0 marks an empty slot. The grid skips it, so the listing closes up although the layout
  // keeps the gap.
  setup.StatColumnLayout(layout, editColumn) = 0;
}

void RenameLayout(store::SetupRecord& setup, int layout, const std::string& name) {
  if (layout < 0 || layout >= kDatabaseLayouts) return;
  setup.ReportLayoutNames[layout].Set(name.substr(0, 30));
}

}  // namespace zephra::reports
