#pragma once

// The active roster of the team shown on the roster screen: a player made
// active or inactive under the league's limit on demotions, every player
// made active, the computer general manager bringing the roster to a
// limit, and his permission to change the team.
namespace zephra::teams {

// "Active/Inactive" on the picked player; true when he changed.
bool ToggleActiveCommand();
void SetAllPlayersActiveCommand();
// `index` 1 the opening-day limit, 2 the September 1st limit (the limit of
// the roster date applies; the index chooses the words).
bool RosterLimitCommand(int index);
// Switches the permission and returns whether it is now given.
bool ToggleComputerGMAllowed();
bool ComputerGMAllowed();

}  // namespace zephra::teams
