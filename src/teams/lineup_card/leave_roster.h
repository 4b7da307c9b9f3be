#pragma once

// "Exit Roster": outside a game the shown team is saved; before the first
// pitch both starting lineups are validated and the game gets under way;
// during a game the lineups are checked for a batter, nine fielders, no
// runner who has left the game and a designated hitter where one is used.
namespace zephra::teams {

enum class LeaveResult {
  StayOpen,  // refused, waiting, or the card changed and is shown again
  Close,
};

LeaveResult LeaveRoster();

// Entries of a side's card outside the card's ranges (a roster slot beyond
// 1..100, a position beyond 0..12), as an internet peer may send them,
// become empty before anything indexes a table with them.
void DropOutOfRangeCardEntries(int side);

// "Exit Roster": outside a game saves the shown team from side 1, deletes
// its pictures too small to be pictures, empties the side's players and
// clears the selection; returns whether the screen closes (not after a
// failed save). During a game the lineups decide.
bool ExitRoster();

// "Ok": the roster and pitcher limits, the roster date and the card's
// checks; true when the screen may leave through "Exit Roster".
bool ConfirmRosterOk();

}  // namespace zephra::teams
