#include <QApplication>

#include "platform/dialogs.h"
#include "platform/qt_dialogs.h"
#include "shell/windows/main_window.h"
#include "store/random.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zephra::store::SeedRandomFromClock();

  zephra::shell::BBMAIN mainWindow;
  zephra::platform::QtDialogs dialogs(&mainWindow);
  zephra::platform::InstallDialogs(&dialogs);

  mainWindow.show();
  const int code = app.exec();
  zephra::platform::InstallDialogs(nullptr);
  return code;
}
