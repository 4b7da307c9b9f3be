#pragma once

// What the roster's "Edit" menu hands to the team statistics sheets.
namespace zephra::teams {

struct SheetEditingState {
  int EditStatSet = 1;  // 1 real statistics, 2 replay statistics
  int EditSplit = 1;    // 1 against left-handers, 2 against right-handers
};

SheetEditingState& SheetEditing();

}  // namespace zephra::teams
