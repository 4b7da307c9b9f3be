#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "platform/qt/qt_unattended.h"
#include "shell/service_install.h"
#include "shell/windows/program_application.h"
#include "support/files/private_data_home.h"
#include "support/selected_tests.h"
#include "support/files/working_folder_check.h"

namespace {

// The smallest screen the windows are made for: the tests' off-screen
// display is one of 1024 by 768.
constexpr char kSmallestScreen[] =
    R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768}]})";

}  // namespace

// Window tests share one application object, the program's own, and draw
// off screen unless told otherwise. Nobody sits at the screen: a modal
// window that a test does not act on closes at once. A test that writes
// into the folder the tests run in fails, and none touches the data drive
// of the person running it.
int main(int argc, char* argv[]) {
  zephra::test::UseAPrivateDataHome();
  QTemporaryFile screen;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if ((platform.isEmpty() || platform == "offscreen") && screen.open()) {
    screen.write(kSmallestScreen);
    screen.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
  }
  zephra::shell::ProgramApplication app(argc, argv);
  zephra::shell::InstallServices();
  zephra::platform::SetModalsUnattended(true);
  ::testing::InitGoogleTest(&argc, argv);
  zephra::test::WatchTheWorkingFolder(::testing::UnitTest::GetInstance()->listeners());
  return zephra::test::RunSelectedTests();
}
