#include "manager/state.h"

namespace zephra::manager {

BenchTables& Bench() {
  static BenchTables tables;
  return tables;
}

RosterCounts& Roster() {
  static RosterCounts counts;
  return counts;
}

LineupTables& Lineups() {
  static LineupTables tables;
  return tables;
}

void ResetManagerState() {
  Bench() = BenchTables{};
  Roster() = RosterCounts{};
  Lineups() = LineupTables{};
}

}  // namespace zephra::manager
