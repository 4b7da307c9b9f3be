#pragma once

#include "store/state/sides.h"

namespace zephra::store {

// Each loaded player's injury outlook for the game in progress.
struct SideInjuryTables {
  PerSlot<int> PlayerDurability{};
  PerSlot<int> InjuryEligible{};  // 1 when he may be hurt in this game
  PerSlot<double> InjuryLengthDays{};
  PerSlot<double> GamesMissedSoFar{};
  PerSlot<double> ExpectedGamesMissed{};
  PerSlot<double> GamesLeftToMiss{};
};

SideInjuryTables& InjuryTables();

}  // namespace zephra::store
