/*
 * Keeps one shared card state, created on the first call.
 */
#include "gamescreen/card/card_state.h"

namespace zephra::gamescreen {

CardState& Cards() {
  static CardState state;
  return state;
}

void ResetCardState() { Cards() = CardState{}; }

}  // namespace zephra::gamescreen
