#pragma once

// The number of allocations this test program has made so far: every
// operator new is counted, so a test can show that a path allocates nothing.
namespace zephra::test {

long AllocationCount();

}  // namespace zephra::test
