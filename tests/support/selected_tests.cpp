/*
 * Runs GoogleTest, then checks how many tests were selected, because by default RUN_ALL_TESTS
 * returns 0 when the filter matches nothing.
 */
#include "support/selected_tests.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace zephra::test {

int RunSelectedTests() {
  const int result = RUN_ALL_TESTS();
  // A listing returns before the count check.
  if (result != 0 || GTEST_FLAG_GET(list_tests)) return result;
  if (::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
    const std::string filter = GTEST_FLAG_GET(filter);
    std::fprintf(stderr, "No test matches the filter \"%s\".\n", filter.c_str());
    return 1;
  }
  return 0;
}

}  // namespace zephra::test
