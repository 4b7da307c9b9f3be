/*
 * Keeps the single set of marks the narration builders share, and clears it.
 */
#include "narration/ball_in_play/play_marks.h"

namespace zephra::narration {

namespace {

BallPlayMarks marks;

}  // namespace

BallPlayMarks& PlayMarks() { return marks; }
void ResetPlayMarks() { marks = BallPlayMarks{}; }

}  // namespace zephra::narration
