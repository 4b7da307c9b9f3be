#pragma once

namespace zephra::engine {

// Relievers warming up in the bullpen after a half inning or a play: each
// becomes warm after two to four units (more for a starter), and a long or
// often repeated warm-up costs him pitches of today's limit. Without the
// "Bullpen Warm-Up" rule everybody is warm.
void ProgressBullpenWarmUp(bool afterHalfInning);

}  // namespace zephra::engine
