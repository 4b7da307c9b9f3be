#pragma once

// The survey of a side's roster, into `Roster()`: how many players it has,
// how many are available today and how the available ones divide into
// pitchers, starters, catchers, infielders and outfielders, with each
// player's primary position. Works on the side in `CurrentSide` and sets
// `CurrentTeam` to its team; `PlayerSlot` is kept. Between games it also
// clears the used-in-game mark of every player who is free to play.
namespace zephra::manager {

void CountRosterByGroup();

}  // namespace zephra::manager
