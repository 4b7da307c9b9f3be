#include <gtest/gtest.h>

#include "shell/service_install.h"
#include "support/working_folder_check.h"

// The store reaches the ratings, the manager and the other areas a team load
// calls through the table start-up fills; every test runs with it filled,
// and fails if it writes into the folder the tests run in.
int main(int argc, char* argv[]) {
  zephra::shell::InstallServices();
  ::testing::InitGoogleTest(&argc, argv);
  zephra::test::WatchTheWorkingFolder(::testing::UnitTest::GetInstance()->listeners());
  return RUN_ALL_TESTS();
}
