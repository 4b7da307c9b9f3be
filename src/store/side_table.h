#pragma once

#include "store/indexed_array.h"

namespace zephra::store {

// A per-player table of the loaded sides, indexed (side 0..4, slot 0..101)
// like the side tables of the team loader.
template <class T>
using SideTable = Array2<T, 0, 4, 0, 101>;

}  // namespace zephra::store
