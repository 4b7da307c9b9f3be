#pragma once

#include <string>
#include <vector>

// The roster screen's views built by their own modules: the grid columns of
// each view, the status column and the usage columns. Each works on
// `CurrentSide`, `CurrentTeam` and `PlayerSlot` as the grid fill leaves them.
namespace zephra::teams {

// The status marks of column 1 of the row of `PlayerSlot`.
std::string RosterStatusText();

// Row 0 of view `tab`: `headings` and `widths` (twips) come sized to the
// view's column count, columns 0..2 already set.
void FillRosterViewHeadings(int tab, std::vector<std::string>& headings, std::vector<int>& widths);

// Columns 3 and up of the row of `PlayerSlot` in view `tab` (not "Info").
void FillRosterViewRow(int tab, std::vector<std::string>& row);

// The usage columns of the usage views for the row of `PlayerSlot`.
void DisplayUsageColumns(int tab, std::vector<std::string>& row);

}  // namespace zephra::teams
