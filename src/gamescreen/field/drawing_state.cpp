/*
 * Holds the single DrawingState, created on first use, reset by assignment.
 */
#include "gamescreen/field/drawing_state.h"

namespace zephra::gamescreen {

DrawingState& Drawing() {
  static DrawingState state;
  return state;
}

void ResetDrawingState() { Drawing() = DrawingState{}; }

}  // namespace zephra::gamescreen
