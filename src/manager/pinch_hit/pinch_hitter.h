#pragma once

// The pinch hitter: chosen for the batting side's spot at bat, accepted or
// not, and put into the game.
namespace zephra::manager {

// Values the batter in the batting side's spot and searches its roster for
// the best pinch hitter against the fielding side's pitcher, into
// `PinchHit()`: whether the batter must go in any case, his value, the
// hitter chosen (0 none) and his value. Changes nothing in the game. Leaves
// `CurrentSide` at the batting side and `PlayerSlot` as it found it. Draws.
void ChoosePinchHitter();

// Whether the hitter just chosen is better enough to send up; when he is,
// `MakePinchHitter` puts him in. Draws.
void AcceptPinchHitter();

// Puts `ChosenPinchHitter` into the batting side's spot for a fresh plate
// appearance, after a person at bat has allowed it where the set-up asks;
// tells the change on the screen, records it and logs the note
// ">" + last name + " batting". Leaves `PlayerSlot` at him.
void MakePinchHitter();

}  // namespace zephra::manager
