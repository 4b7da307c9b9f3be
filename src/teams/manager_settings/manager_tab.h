#pragma once

#include <array>
#include <string>

#include "teams/manager_settings/cell_grid.h"
#include "teams/manager_settings/roster_words.h"

// The roster window's "Manager" tab for the team of a side: its lineup
// rules, the next lineups against each hand, the daily lineup of its next
// game and its next ten starters.
namespace zephra::teams {

struct ManagerTabView {
  bool SubForPaceOverRealUsage = false;
  bool NeverAlterPresetLineups = false;
  bool SubForTiredPlayers = false;
  bool AdvanceNextLineup = false;
  bool UsesDailyLineups = false;
  // The saved lineups' names, 1..5 against left-handers and 6..10 against
  // right-handers, and the entry (0..4) of each list that is the next one.
  std::array<std::string, 5> VsLeftNames;
  std::array<std::string, 5> VsRightNames;
  int VsLeftIndex = 0;
  int VsRightIndex = 0;
  CellGrid NextVsLeft{11, 2};
  CellGrid NextVsRight{11, 2};
  std::string NextLineupMessage;  // blank: the label is hidden
  std::string DateLabel;
  CellGrid DailyLineup{11, 2};
  CellGrid UpcomingStarters{11, 3};
};

// The schedule record of the team's next unplayed game, the game being
// played left out: earliest date, first game of the day first, then
// schedule order. 0 when it has none.
int NextScheduledGame(int team);

// Builds the tab for the side's team. Stores back a pace or advance flag
// above 1 as 1.
ManagerTabView BuildManagerTab(int side, const RosterWords& words);

}  // namespace zephra::teams
