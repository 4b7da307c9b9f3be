#pragma once

// Where a new pitcher bats when he comes in for the side in the field: the
// pinch hitters who stay in to field, and in games without the designated
// hitter the moves of the pitcher's batting spot.
namespace zephra::manager {

// Open batting spots 1..9: no position, or designated, pinch hitter or
// pinch runner.
bool OpenSpot(int side, int spot);

// Moves the side's pinch hitters and runners to the key positions they held
// at the start of the half inning and, without the designated hitter, may
// move the pitcher's batting spot (`DesignatedHitterSpot`). Reads the bench
// tables of the side. Draws.
void PlaceNewPitcherSpot(int side, int openSpots);

}  // namespace zephra::manager
