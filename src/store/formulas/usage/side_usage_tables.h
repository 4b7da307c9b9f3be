#pragma once

#include "store/state/sides.h"

namespace zephra::store {

// Usage values derived at every load; kept in memory only.
struct SideUsageTables {
  PerSlot<int> SideScaledValues{};  // most days in a row the player should play
  PerSlot<int> SideSeasonGames{};   // games of the player's real season, set by the team loader
  double CatcherMaxConsecutive = 0;   // last result for one catcher, 3..199
  // The lineup score's multiplier under the alternate-reality rule; 0 until set, read as 1.
  PerSlot<double> AlternateRealityFactor{};
};

SideUsageTables& UsageTables();

}  // namespace zephra::store
