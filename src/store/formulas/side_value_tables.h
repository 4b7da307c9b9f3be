#pragma once

#include <cstdint>

#include "store/sides.h"

namespace zephra::store {

// Values the ratings derive for each loaded player at load.
struct SideValueTables {
  PerSlot<std::int32_t> PlayerSalaries{};  // the computed salary, in units of 10000
};

SideValueTables& ValueTables();

}  // namespace zephra::store
