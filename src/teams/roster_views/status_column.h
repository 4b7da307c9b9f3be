#pragma once

#include <string>

// Column 1 of the roster grid: why a player cannot play, where he stands in
// the game, whether he needs rest or has passed his usage limit; and the
// next date his team's daily lineups name him the starter.
namespace zephra::teams {

// The next daily-lineup date on which the player in `slot` of the shown
// team starts, as month "/" day and a blank; empty when none. Dates the
// team has played (marked once per grid fill) are passed over.
std::string NextStartDate(int slot);

// The status marks of the row of `PlayerSlot` on `CurrentSide` for the
// current tab; sets `NextStartText` and the legends it earns.
std::string RosterStatusText();

}  // namespace zephra::teams
