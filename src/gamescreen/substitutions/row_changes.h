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

}  // namespace zephra::gamescreen
