#pragma once

#include <cstdint>

#include "store/records/teams/manager_record.h"
#include "store/records/teams/team_lineup_record.h"

namespace zephra::store {

// Visits every daily-lineup entry of a team (months 1..12, days 1..31,
// entries 1..10, games 1..2): its slot byte and mark byte.
template <class Visit>
void ForEachDailyEntry(ManagerRecord& manager, TeamLineupRecord& lineups, Visit visit) {
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 31; ++day) {
      for (int entry = 1; entry <= 10; ++entry) {
        for (int game = 1; game <= 2; ++game) {
          visit(DailyLineupSlot(manager, lineups, month, day, entry, game),
                DailyLineupMark(manager, lineups, month, day, entry, game));
        }
      }
    }
  }
}

}  // namespace zephra::store
