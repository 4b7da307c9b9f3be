/*
 * Each accessor keeps its table in a function-local static, built at first use and shared by the
 * whole program, so callers work on one instance through a reference.
 */
#include "manager/state.h"

#include "manager/general_manager/gm_state.h"
#include "manager/plans/plan_calls.h"

namespace zephra::manager {

BenchTables& Bench() {
  static BenchTables tables;
  return tables;
}

RosterCounts& Roster() {
  static RosterCounts counts;
  return counts;
}

ReliefTables& Relief() {
  static ReliefTables tables;
  return tables;
}

PinchHitTables& PinchHit() {
  static PinchHitTables tables;
  return tables;
}

std::string_view Text(ReliefRole role) {
  constexpr std::string_view kTexts[] = {"SETUP", "CLOSER", "LONG", "MOPUP"};
  return kTexts[static_cast<int>(role)];
}

LineupTables& Lineups() {
  static LineupTables tables;
  return tables;
}

// Assigns fresh values into the existing objects, so references taken earlier stay valid and see
// the start-up values.
void ResetManagerState() {
  Bench() = BenchTables{};
  Roster() = RosterCounts{};
  Lineups() = LineupTables{};
  Relief() = ReliefTables{};
  PinchHit() = PinchHitTables{};
  GM() = GMTables{};
  DraftNeeds() = DraftNeedsTables{};
  Calls() = ManagerCalls{};
}

}  // namespace zephra::manager
