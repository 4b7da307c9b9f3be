#include "engine/state.h"

#include <memory>

#include "engine/pitch_count_model.h"

namespace zephra::engine {

GameState& Game() {
  static GameState game;
  return game;
}

namespace {

std::unique_ptr<PitchCountModel>& PitchModelTable() {
  static auto model = std::make_unique<PitchCountModel>();
  return model;
}

}  // namespace

PitchCountModel& PitchModel() { return *PitchModelTable(); }

void ResetEngineState() {
  Game() = GameState{};
  PitchModelTable() = std::make_unique<PitchCountModel>();
}

}  // namespace zephra::engine
