#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/qt_unattended.h"
#include "shell/service_install.h"

// Window tests share one application object, as the program does, and draw
// off screen unless told otherwise. Nobody sits at the screen: a modal
// window that a test does not act on closes at once.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zephra::shell::InstallServices();
  zephra::platform::SetModalsUnattended(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
