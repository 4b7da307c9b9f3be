#include "engine/state.h"

#include <memory>

#include "engine/game_start_snapshot.h"

namespace zephra::engine {

GameState& Game() {
  static GameState game;
  return game;
}

// The snapshot holds a line pair for every side and slot: heap, not stack.
static std::unique_ptr<GameStartSnapshot>& GameStartStorage() {
  static std::unique_ptr<GameStartSnapshot> snapshot = std::make_unique<GameStartSnapshot>();
  return snapshot;
}

GameStartSnapshot& GameStart() { return *GameStartStorage(); }

void ResetEngineState() {
  Game() = GameState{};
  GameStartStorage() = std::make_unique<GameStartSnapshot>();
}

}  // namespace zephra::engine
