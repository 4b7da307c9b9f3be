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

void ResetManagerState() {
  Bench() = BenchTables{};
  Roster() = RosterCounts{};
}

}  // namespace zephra::manager
