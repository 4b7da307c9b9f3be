/*
 * Checks that StampOnce runs its work only when the stored byte differs from the wanted stamp, and
 * sets the byte before the work starts.
 */
#include "store/state/one_time_steps.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

class OneTimeStepsTest : public test::StoreTest {};

TEST_F(OneTimeStepsTest, AStepRunsOnceItsStampIsMissing) {
  struct Case {
    const char* what;
    std::uint8_t found;
    bool ran;
  };
  // Only the exact value 55 stops the step; 7 counts as missing just as 0 does.
  const Case cases[] = {
      {"a stamp missing", 0, true},
      {"another stamp", 7, true},
      {"a stamp already set", 55, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::uint8_t stamp = c.found;
    bool ran = false;
    const bool kept = StampOnce(stamp, 55, [&] {
      ran = true;
      EXPECT_EQ(stamp, 55) << "the stamp is set before the work, as the loaders do";
    });
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(stamp, 55);
    // The result tells whether the work ran.
    EXPECT_EQ(kept, c.ran);
  }
}

}  // namespace
}  // namespace zephra::store
