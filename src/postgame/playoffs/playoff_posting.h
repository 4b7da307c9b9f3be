#pragma once

namespace zephra::postgame {

// After a playoff game, in the home side's call: the home club's playoff
// totals gain its players' playoff lines, the series records the game and
// the bracket is written.
void PostPlayoffGame();

// The league's playoff format option for a round of winsNeeded wins: the
// travel-day pattern of its series length; 0 for other lengths.
int PlayoffFormatOption(int winsNeeded);

}  // namespace zephra::postgame
