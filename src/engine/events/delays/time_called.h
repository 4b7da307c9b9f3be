#pragma once

namespace zephra::engine {

// "TIME": the batter hits the pitch while time was out; the ball is told
// (a line drive, a ball on the infield or a deep fly) and nothing counts.
void ResolveTimeCalled();

}  // namespace zephra::engine
