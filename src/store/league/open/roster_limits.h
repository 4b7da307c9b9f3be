#pragma once

namespace zephra::store {

// Sets `ActiveRosterLimit` and `PitcherLimit` of the open league from its
// rules and the league date: the game's date while a game is in progress,
// the calendar choice otherwise. 101 means no limit; a limit is never above
// 45, except that a team playing twice that day may carry its extra players.
void SetRosterLimits();

// The last day of a month, February having 28.
int LastDayOfMonth(int month);

}  // namespace zephra::store
