#pragma once

#include <string>
#include <vector>

#include "store/records/league/setup_record.h"

// The report layout editor's rules: the layouts' list, the columns of one,
// the fifteen statistic lists and the edits of a user layout.
namespace zephra::reports {

inline constexpr int kEditableColumns = 25;
inline constexpr char kMayNotModify[] = "Reports 1 thru 46 may not be modified!";

// One statistic list: its label, control name, the names it offers and the
// codes its choice is looked up in.
struct StatisticList {
  const char* Label;
  const char* Control;
  std::vector<std::string> Names;
  int LookFrom;
  int LookTo;
};

// " 1 Expanded Batting" ... for the 90 layouts ("Noname" for an empty name).
std::vector<std::string> LayoutListEntries(const store::SetupRecord& setup);
// "  1-At Bats" for columns 1..25 of the layout (a layout below 0 counts as 0).
std::vector<std::string> LayoutColumnRows(const store::SetupRecord& setup, int layout);
// The fifteen lists, from the statistic names as loaded.
std::vector<StatisticList> StatisticLists();

// `ColumnList` Click on row `row` (0-based): the column to edit of a user
// layout, or the message for a built-in one and `editColumn` as it was.
int ChooseEditColumn(int layout, int row, int editColumn);
// A statistic picked in a list: the highest code of its look-up range with
// that name goes into column `editColumn`; nothing while none is chosen.
void PickStatistic(store::SetupRecord& setup, int layout, int editColumn, const StatisticList& list,
                   const std::string& name);
// "Delete Column": empties the column; the others keep their places.
void DeleteColumn(store::SetupRecord& setup, int layout, int editColumn);
// The layout's name, cut or padded to 30 characters.
void RenameLayout(store::SetupRecord& setup, int layout, const std::string& name);

}  // namespace zephra::reports
