#pragma once

namespace zephra::engine {

// From the last scheduled inning on, decides whether the play ended the
// game; a walk-off gets its note, the score in the play's description and a
// highlight; a one-pitcher win without a hit gets its no-hitter or perfect
// game line. Acts once per play: once it has ended the game, a further call
// within the play adds nothing.
void CheckWalkOffAndNoHitter();

}  // namespace zephra::engine
