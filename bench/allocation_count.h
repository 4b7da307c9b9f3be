#pragma once

#include "support/allocation_counter.h"

// The number of allocations made so far by this program, so a benchmark can
// show that a path allocates nothing.
namespace zephra::bench {

inline long AllocationCount() { return test::AllocationCount(); }

}  // namespace zephra::bench
