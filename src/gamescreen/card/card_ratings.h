#pragma once

#include <string>
#include <string_view>

// The rating-box texts shared by the pop-up card and the cards window, for
// the player at (side, slot); lines parted by "\r".
namespace zephra::gamescreen {

// Position name and value, fielding percentage, the arm, passed-ball or
// double-play rating, then today's misplays or his real slash line.
std::string FielderRating(int side, int slot, int position);
// Today's pitches, fastball and hold, and the average of the last five
// fastballs after `lastFive`.
std::string PitcherRating(int side, int slot, std::string_view lastFive);
// Real slash line, the bunt rating for the situation and hit-and-run.
std::string BatterRating(int side, int slot);
// A runner's running, jump and stolen-base rate.
std::string RunnerRating(int side, int slot);
// "1st", "2nd" or "3rd" when he is the runner there, the last base matching.
std::string BaseHeld(int slot);
// He is his side's batter due up.
bool DueUp(int side, int slot);

}  // namespace zephra::gamescreen
