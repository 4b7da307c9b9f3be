#pragma once

// Putting the chosen pinch runner in.
namespace zephra::manager {

// He takes the runner's batting spot `spot` of `side`, his place in the
// field or the designated hitter's, and the base `CurrentRunnerBase`; told
// in the play-by-play, a box and the pitch log. False when a person refused.
bool PutInPinchRunner(int side, int spot, int slot);

}  // namespace zephra::manager
