/*
 * Tests the helper that runs work once under a stamp: the stamp is set before the work, and put
 * back if the work reports a placeholder service.
 */
#include "store/state/service_waits.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/store_test.h"

namespace zephra::store {
namespace {

class ServiceWaitsTest : public test::StoreTest {};

TEST_F(ServiceWaitsTest, AStampIsKeptOnlyForWorkDone) {
  struct Case {
    const char* what;
    std::uint8_t found;
    bool placeholderReached;
    bool ran;
    std::uint8_t stamp;
    bool kept;
  };
  // With 7 found and a placeholder reached, the stamp goes 7, 55, 7, so a later call runs again. A
  // stamp already at 55 skips the work and returns false.
  const Case cases[] = {
      {"work done by built services", 0, false, true, 55, true},
      {"work reaching a placeholder", 7, true, true, 7, false},
      {"a stamp already set", 55, true, false, 55, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::uint8_t stamp = c.found;
    bool ran = false;
    const bool kept = StampOnceServed(stamp, 55, [&] {
      ran = true;
      EXPECT_EQ(stamp, 55) << "the stamp is set before the work, as the loaders do";
      if (c.placeholderReached) ReportPlaceholderService();
    });
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(stamp, c.stamp);
    EXPECT_EQ(kept, c.kept);
  }
}

}  // namespace
}  // namespace zephra::store
