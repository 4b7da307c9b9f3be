#pragma once

// The number of allocations made so far by this program, so a benchmark can
// show that a path allocates nothing.
namespace zephra::bench {

long AllocationCount();

}  // namespace zephra::bench
