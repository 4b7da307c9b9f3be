#include "game/state.h"

#include <memory>

#include "game/parts/lines/animation_marks.h"
#include "game/parts/game_start_snapshot.h"
#include "game/parts/lines/play_line_marks.h"
#include "game/run_flags.h"
#include "game/services.h"

namespace zephra::game {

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
  store::AttachGameFacts(*game);
  return *game;
}

GameServices& Services() {
  static GameServices services;
  return services;
}

RunFlags& Run() {
  static RunFlags flags;
  return flags;
}

GameStartSnapshot& GameStart() { return *HeapTable<GameStartSnapshot>(); }

PlayLineMarks& LineMarks() {
  static PlayLineMarks marks;
  return marks;
}

void SetEjectionMark(int line, int mark) {
  if (line >= 1 && line <= kPlayLineCapacity) LineMarks().PlayEjectionMark[line] = mark;
}

void ResetGameState() {
  HeapTable<GameState>() = std::make_unique<GameState>();
  state_detail::game = HeapTable<GameState>().get();
  store::AttachGameFacts(*state_detail::game);
  HeapTable<GameStartSnapshot>() = std::make_unique<GameStartSnapshot>();
  LineMarks() = PlayLineMarks{};
  ResetAnimationMarks();
  Run() = RunFlags{};
}

}  // namespace zephra::game
