#pragma once

#include <string>
#include <vector>

// The designated hitter's questions: whether a pitcher leaving the mound
// may stay in the game as the designated hitter, and which batter leaves
// the order when the designated hitter takes the field and the pitcher
// must bat.
namespace zephra::manager::dialogs {

// Settles the side's pitcher and designated-hitter spots for the relief
// question; the caption of its check box when the leaving pitcher may stay
// on as designated hitter, empty when the box is not offered.
std::string PitcherToHitterOffer(int side);
// "Ok" with the box ticked: the leaving pitcher's spot turns designated
// hitter and the new pitcher will not bat.
void KeepPitcherAsHitter(int side);

// The rows of the new-pitcher-spot list: " 3 " + padded last name + "CF".
std::vector<std::string> PitcherSpotRows(int side);
// A double-click on `spot` while the designated hitter bats in `hitterSpot`:
// the chosen spot, or 0 when refused or not confirmed (the window stays).
int ChooseNewPitcherSpot(int hitterSpot, int spot);

}  // namespace zephra::manager::dialogs
