#pragma once

namespace zephra::test {

// Runs the tests the command line selects. A run whose filter selects no
// test fails, so a test entry naming a test that is gone cannot pass by
// running nothing; listing the tests still succeeds.
int RunSelectedTests();

}  // namespace zephra::test
