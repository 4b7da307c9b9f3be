#pragma once

// One batted-ball line of the shown play on the park picture: the ball's
// flight with its shadow, the fielders', runners' and batter's runs, and
// the closing sequences. Every rewrite goes to the play view.
namespace zephra::gamescreen {

// Steps of the line's movement over `distance` twips from the ball to its
// landing point, by the flight kind, at least 5.
int PlayStepCount(double distance);
// The line `AnimPlayLine` of code 2.
void AnimatePlay();

}  // namespace zephra::gamescreen
