#pragma once

// Where the batter-runner and the runners of the shown line end, written
// into the play view's path points of line `AnimPlayLine`.
namespace zephra::gamescreen {

// The end points by result (one group of rules applies).
void SetRunnerEndPoints();
// After the flight kind: runners on a two-out line drive.
void EndLineOutRunners();
// Among the common rules: the runner on second on a grounder to the right
// side; later the single's batter on first and the tag plays of a bunt.
void AdjustGrounderRunner();
void AdjustRunnerEndPoints();
// Whether runner `k` (1..3) runs during a grounder's movement.
bool RunnerForced(int k);

}  // namespace zephra::gamescreen
