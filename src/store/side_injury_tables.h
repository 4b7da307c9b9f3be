#pragma once

#include "store/side_table.h"

namespace zephra::store {

// Each loaded player's injury outlook for the game in progress.
struct SideInjuryTables {
  SideTable<int> PlayerDurability{};
  SideTable<int> InjuryEligible{};  // 1 when he may be hurt in this game
  SideTable<double> InjuryLengthDays{};
  SideTable<double> GamesMissedSoFar{};
  SideTable<double> ExpectedGamesMissed{};
  SideTable<double> GamesLeftToMiss{};
};

SideInjuryTables& InjuryTables();

}  // namespace zephra::store
