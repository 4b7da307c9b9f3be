#pragma once

namespace zephra::engine {

// Under the clock rule, now and then a batter is late to the box (a strike)
// or a pitcher slow to the plate (a ball). True when a violation was
// charged: the pitch's other pre-pitch events are then skipped.
bool DrawClockViolation();

// With the bases empty: an odd extra-base hit, out or hit.
void DrawBasesEmptyOddPlay();

// Time called as the ball is hit, a grounder that hits a runner, or the
// catcher's interference.
void DrawRareEvents();

// A runner on second or third caught off base by a grounder.
void DrawGroundBallRundown();

}  // namespace zephra::engine
