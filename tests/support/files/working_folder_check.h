#pragma once

#include <gtest/gtest.h>

namespace zephra::test {

// Fails a test that writes into the folder the tests run in: the program's
// files belong in the test's own temporary folder, not in the build or the
// checkout. Added once to the listeners, before the tests run.
void WatchTheWorkingFolder(::testing::TestEventListeners& listeners);

}  // namespace zephra::test
