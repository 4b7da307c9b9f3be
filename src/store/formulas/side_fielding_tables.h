#pragma once

#include <cstdint>

#include "store/records/indexed_array.h"
#include "store/state/sides.h"

namespace zephra::store {

// Each loaded player's fielding value (range allowed) and fielding
// percentage at positions 1..9.
struct SideFieldingTables {
  PerSlot<Array1<std::int32_t, 1, 9>> FieldingValues{};
  PerSlot<Array1<double, 1, 9>> FieldingPctByPosition{};
};

SideFieldingTables& FieldingTables();

}  // namespace zephra::store
