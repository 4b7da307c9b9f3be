#pragma once

// Puts the man in `PlayerSlot` on the fielding side's mound: asks a person
// playing against the computer for leave when the set-up wants it, keeps
// the batting order legal (the pitcher's spot, pinch hitters who stay in,
// a double switch without the designated hitter, the old pitcher kept as
// designated hitter), records the change, notes it in the pitch log and has
// the lineup builder fill any position left open. `PlayerSlot` 0 does
// nothing. `Relief().ReliefChangeAccepted` tells whether the change was made.
namespace zephra::manager {

void BringInPitcher();

}  // namespace zephra::manager
