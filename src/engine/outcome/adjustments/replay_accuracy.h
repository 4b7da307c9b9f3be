#pragma once

namespace zephra::engine {

// In a league of real teams early in its replay, nudges the chances so a
// player's replay statistics drift toward his real ones. In a chance
// analysis it only bounds the chances to the batter's record.
void ApplyReplayAccuracyCorrection();

}  // namespace zephra::engine
