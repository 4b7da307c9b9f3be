#pragma once

// How high the ball of a batted-ball line is drawn above its shadow at the
// current step: one arc, an arc and a roll, or a grounder's hops.
namespace zephra::gamescreen {

// Sets `PathRatio` (and `BallArcHeight` where the profile changes it) for
// `AnimStep`; returns the extra frames the step pauses for (a hop's bounce
// and top).
int BallHeightAtStep();

}  // namespace zephra::gamescreen
