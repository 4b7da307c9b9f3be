/*
 * Keeps one shared set of marks; a reset assigns in place, so references stay valid.
 */
#include "game/parts/lines/animation_marks.h"

namespace zephra::game {

namespace {

AnimationMarks marks;

}  // namespace

AnimationMarks& PlayAnimationMarks() { return marks; }
void ResetAnimationMarks() { marks = AnimationMarks{}; }

}  // namespace zephra::game
