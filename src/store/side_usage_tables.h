#pragma once

#include "store/side_table.h"

namespace zephra::store {

// Usage values derived at every load; kept in memory only.
struct SideUsageTables {
  SideTable<int> SideScaledValues{};  // most days in a row the player should play
  double CatcherMaxConsecutive = 0;   // last result for one catcher, 3..199
};

SideUsageTables& UsageTables();

}  // namespace zephra::store
