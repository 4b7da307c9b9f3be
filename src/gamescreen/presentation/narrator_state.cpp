#include "gamescreen/presentation/narrator_state.h"

namespace zephra::gamescreen {

NarratorState& Narrator() {
  static NarratorState state;
  return state;
}

}  // namespace zephra::gamescreen
