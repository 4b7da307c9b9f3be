/*
 * Owns the engine's long-lived tables on the heap, hands them out by reference, and replaces them
 * together with the game state on a reset.
 */
#include "engine/state.h"

#include <memory>

#include "engine/manual_entry/entry_panel.h"
#include "engine/outcome/adjustments/defence_quality.h"
#include "engine/outcome/pitch_model/pitch_count_model.h"
#include "engine/start/balance_inputs.h"
#include "engine/turns/zoom_hand_back.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

// Each type gets one static table, built on first use, so two tables of the same type would be one
// object.
template <class T>
std::unique_ptr<T>& HeapTable() {
  static std::unique_ptr<T> table = std::make_unique<T>();
  return table;
}

}  // namespace

PitchCountModel& PitchModel() { return *HeapTable<PitchCountModel>(); }

BalanceInputs& BalanceCache() { return *HeapTable<BalanceInputs>(); }

ZoomHandBack& ZoomManagers() { return *HeapTable<ZoomHandBack>(); }

RealDefenceTables& KeptRealDefence() { return *HeapTable<RealDefenceTables>(); }

// The old tables are destroyed here, so a reference taken before this call must not be used after
// it.
void ResetEngineState() {
  game::ResetGameState();
  HeapTable<PitchCountModel>() = std::make_unique<PitchCountModel>();
  HeapTable<BalanceInputs>() = std::make_unique<BalanceInputs>();
  HeapTable<ZoomHandBack>() = std::make_unique<ZoomHandBack>();
  HeapTable<RealDefenceTables>() = std::make_unique<RealDefenceTables>();
  ResetManualPanel();
}

}  // namespace zephra::engine
