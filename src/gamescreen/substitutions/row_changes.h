#pragma once

// The changes a right click on a lineup panel's row makes in the game
// window itself: a pinch hitter taken from the bench list, a reliever taken
// from the bullpen list. Rows 1..10 belong to the visitors, 11..20 to the
// home side.
namespace zephra::gamescreen {

// The row's panel decides: the batting order pops up the "Lineup Display"
// menu, the bench sends in a pinch hitter, the bullpen a reliever.
void TeamLineupRightClick(int row);

void PinchHitFromBench(int row);
void RelieverFromBullpen(int row);

// What a pinch hitter or reliever does once the person has confirmed him,
// wherever the click came from: the lineup, the books, the play-by-play,
// the internet peer and both screens.
void EnterPinchHitter(int side, int spot, int hitter);
void EnterReliever(int side, int slot);
// The relief question about `slot` of `side`; the slot it settles on, 0
// when it was not confirmed.
int ConfirmedReliever(int side, int slot);

}  // namespace zephra::gamescreen
