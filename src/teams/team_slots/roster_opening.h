#pragma once

// What the board does before it shows a team's roster screen.
namespace zephra::teams {

// Side 1 gets team `team`, loaded outside any game, on the league date
// (April 1 when none), with a roster date of its earliest unplayed game
// when it has none. False, after telling the user, for an open slot.
bool PrepareRosterOpening(int team);

// The month * 100 + day of the team's earliest unplayed scheduled game; 0
// when it has none.
int EarliestUnplayedDate(int team);

}  // namespace zephra::teams
