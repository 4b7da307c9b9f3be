#include "gamescreen/screen_state.h"

#include "gamescreen/screen_table.h"

namespace zephra::gamescreen {

GameScreenState& Screen() {
  static GameScreenState state;
  return state;
}

void ResetScreenState() {
  Screen() = GameScreenState{};
  GameScreen().Clear();
}

}  // namespace zephra::gamescreen
