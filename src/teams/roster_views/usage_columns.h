#pragma once

#include <string>
#include <vector>

#include "teams/roster_views/view_state.h"

// The two usage views of the roster grid: replay usage against real usage,
// its pace over the schedule and the room left before the usage penalties.
namespace zephra::teams {

struct RosterGridTable;

// The headings and widths of "Usage Batting" (tab 6) or "Usage Pitching" (7).
void FillUsageHeadings(int tab, RosterGridTable& grid);

// The "League Usage Rules" frame's texts; `shown` takes the levels stated.
UsageRulesFrame BuildUsageRulesFrame(UsageLevels& shown);

// The usage columns of the row of `PlayerSlot` on `CurrentSide`; may set
// column 1 to "Usage!". Does nothing on other tabs.
void DisplayUsageColumns(int tab, std::vector<std::string>& row);

}  // namespace zephra::teams
