#pragma once

// Sizes up the fielding side's pitching situation into `Relief()`: the role
// wanted now, the bullpen's best closer and set-up men, the outs left, the
// coming batters' sides, the current pitcher's complete-game ratio and his
// pitches-left margin; also `BlowoutGame` of the bench tables. Changes no
// lineup. Leaves `CurrentSide` at the fielding side and `PlayerSlot` at its
// pitcher; the caller leaves `CurrentTeam` at the fielding side's team.
// Draws, and allocates nothing.
namespace zephra::manager {

void AssessReliefSituation();

}  // namespace zephra::manager
