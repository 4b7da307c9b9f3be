#include <gtest/gtest.h>

#include "shell/service_install.h"

// The store reaches the ratings, the manager and the other areas a team load
// calls through the table start-up fills; every test runs with it filled.
int main(int argc, char* argv[]) {
  zephra::shell::InstallServices();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
