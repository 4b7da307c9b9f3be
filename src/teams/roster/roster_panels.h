#pragma once

#include <string>
#include <vector>

// The roster screen's views and panels built by their own modules: the grid
// columns of each view, the status column, the usage columns, and the
// panels outside the grid. Each works on `CurrentSide`, `CurrentTeam` and
// `PlayerSlot` as the grid fill leaves them.
namespace zephra::teams {

// The panels outside the grid, refreshed from the side's tables.
void DisplayTeam();
void DisplayGames();
void DisplayTeamTab();
void DisplayTeamHistory();

}  // namespace zephra::teams
