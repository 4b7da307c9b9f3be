#include <gtest/gtest.h>

#include "platform/qt/qt_unattended.h"
#include "shell/service_install.h"
#include "shell/windows/program_application.h"
#include "support/working_folder_check.h"

// Window tests share one application object, the program's own, and draw
// off screen unless told otherwise. Nobody sits at the screen: a modal
// window that a test does not act on closes at once. A test that writes
// into the folder the tests run in fails.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  zephra::shell::ProgramApplication app(argc, argv);
  zephra::shell::InstallServices();
  zephra::platform::SetModalsUnattended(true);
  ::testing::InitGoogleTest(&argc, argv);
  zephra::test::WatchTheWorkingFolder(::testing::UnitTest::GetInstance()->listeners());
  return RUN_ALL_TESTS();
}
