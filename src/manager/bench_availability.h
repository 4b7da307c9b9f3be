#pragma once

// The bench of the side in `CurrentSide`, worked out before every
// substitution into `Bench()`: which bench players can still come in and at
// which positions, how many can pinch-hit, how many pitchers can come out of
// the bullpen, who is the thin cover at a position, and whether the game is
// a blowout. Decides nothing and changes no lineup. It draws, so it is
// rebuilt at every call, and it allocates nothing. Does nothing while the
// game's batting or fielding side is not a game side (1 or 2).
namespace zephra::manager {

void BuildBenchAvailability();
// The same for side `side`, the caller's `CurrentSide` kept.
void BuildBenchAvailability(int side);

}  // namespace zephra::manager
