#pragma once

#include <cstdint>

#include "store/records/indexed_array.h"
#include "store/state/sides.h"

namespace zephra::store {

// The four calendar dates before the game date (1 the most recent) and each
// loaded pitcher's pitch count and stuff for the day.
struct SideFatigueTables {
  Array1<std::int32_t, 1, 4> RecentDateMonth{};
  Array1<std::int32_t, 1, 4> RecentDateDay{};
  PerSlot<std::int32_t> EstimatedPitchCount{};      // multiple of 5; 0 = must rest
  PerSlot<std::int32_t> PitchLimitToday{};          // the count varied by the day's stuff
  PerSlot<std::int32_t> EstimatedPitchCountFlag{};  // 1 when set by the tired-pitcher fallback
  PerSlot<std::int32_t> OverUsedPitcher{};
  PerSlot<double> PitchesPerBatter{};
  PerSlot<std::int32_t> PitcherDailyStuff{};        // -2..2
};

SideFatigueTables& FatigueTables();

}  // namespace zephra::store
