#include <gtest/gtest.h>

#include "shell/service_install.h"
#include "support/files/private_data_home.h"
#include "support/selected_tests.h"
#include "support/files/working_folder_check.h"

// The store reaches the ratings, the manager and the other areas a team load
// calls through the table start-up fills; every test runs with it filled,
// fails if it writes into the folder the tests run in, and never touches
// the data drive of the person running it.
int main(int argc, char* argv[]) {
  zephra::test::UseAPrivateDataHome();
  zephra::shell::InstallServices();
  ::testing::InitGoogleTest(&argc, argv);
  zephra::test::WatchTheWorkingFolder(::testing::UnitTest::GetInstance()->listeners());
  return zephra::test::RunSelectedTests();
}
