#pragma once

#include <string>
#include <vector>

// Sorting the roster grid by a heading, and each tab's saved sort.
namespace zephra::teams {

// Whether a cell holds a number ("1,250", " .300"), which the grid sorts
// as a number and aligns right.
bool IsNumberText(const std::string& text);

// The order after a click on the current sort column: ascending (1)
// becomes descending (2), anything else ascending.
int NextSortOrder(int order);

// Sorts `rows` by `column`: 1 ascending, 2 descending, numbers compared as
// numbers and other texts as texts; 0 leaves them. Equal rows keep their order.
void SortRosterRows(std::vector<std::vector<std::string>>& rows, int column, int order);

// A click on heading `column` of the current tab: toggles or keeps the
// tab's order (`ascending`, the right button, sets it ascending), sorts the
// grid and saves the tab's column and order.
void RosterGridHeaderClick(int column, bool ascending = false);

// After a fill: the tab's saved column (0, and saved, when past the grid's
// last column) becomes the sort column unless the roster date is being
// redrawn, and the rows are sorted with the tab's order.
void ApplySavedRosterSort();

}  // namespace zephra::teams
