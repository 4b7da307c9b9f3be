#pragma once

#include <cstdint>

#include "store/state/sides.h"

namespace zephra::store {

// Values the ratings derive for each loaded player at load.
struct SideValueTables {
  PerSlot<std::int32_t> SideRatingValues{};  // rating value 0..100
  PerSlot<std::int32_t> PlayerSalaries{};    // the computed salary, in units of 10000
  PerSlot<double> SideWARValues{};           // wins above replacement
  PerSlot<double> SideDraftValue{};          // prospect value 0..2500
};

SideValueTables& ValueTables();

}  // namespace zephra::store
