#pragma once

namespace zephra::engine {

// Sets `FielderPosition` to the infielder (1..6) who handles a ground ball,
// pop-up, line drive or bunt, drawn by weights of the batter's hand and
// type, the play, the alignment and the fielders' replay pace.
void ChooseInfielder();

// Sets `FielderPosition` to the outfielder (7..9) of a fly ball or line drive.
void ChooseOutfielder();

// Draws `FielderPosition` 1..9 in proportion to `FielderWeights` (the
// outfield weights first times their league factors); a bunt the second
// baseman or shortstop would take goes to the catcher. Without a positive
// weight nothing is drawn and `FielderPosition` becomes 0.
void DrawFielderFromWeights();

}  // namespace zephra::engine
