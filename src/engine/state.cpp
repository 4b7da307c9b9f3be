#include "engine/state.h"

namespace zephra::engine {

GameState& Game() {
  static GameState game;
  return game;
}

void ResetEngineState() { Game() = GameState{}; }

}  // namespace zephra::engine
