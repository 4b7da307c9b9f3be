#include "engine/state.h"

#include <memory>

#include "engine/game/game_start_snapshot.h"
#include "engine/outcome/pitch_count_model.h"
#include "engine/start/balance_inputs.h"

namespace zephra::engine {

namespace {

// Tables holding a value for every side and slot live on the heap.
template <class T>
std::unique_ptr<T>& HeapTable() {
  static std::unique_ptr<T> table = std::make_unique<T>();
  return table;
}

}  // namespace

// The game state holds the play lines and the pitch log: it lives on the heap.
GameState& state_detail::CreateGame() {
  game = HeapTable<GameState>().get();
  return *game;
}

GameStartSnapshot& GameStart() { return *HeapTable<GameStartSnapshot>(); }

PitchCountModel& PitchModel() { return *HeapTable<PitchCountModel>(); }

BalanceInputs& BalanceCache() { return *HeapTable<BalanceInputs>(); }

void ResetEngineState() {
  HeapTable<GameState>() = std::make_unique<GameState>();
  state_detail::game = HeapTable<GameState>().get();
  HeapTable<GameStartSnapshot>() = std::make_unique<GameStartSnapshot>();
  HeapTable<PitchCountModel>() = std::make_unique<PitchCountModel>();
  HeapTable<BalanceInputs>() = std::make_unique<BalanceInputs>();
}

}  // namespace zephra::engine
