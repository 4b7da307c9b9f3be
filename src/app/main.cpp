#include <QApplication>
#include <QScreen>

#include "platform/dialogs.h"
#include "platform/libzip_zip.h"
#include "platform/qt_dialogs.h"
#include "platform/system_info.h"
#include "platform/zip.h"
#include "shell/windows/main_window.h"
#include "store/file_error.h"
#include "store/media_packages.h"
#include "store/random.h"
#include "store/setup_file.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zephra::store::SeedRandomFromClock();

  zephra::shell::BBMAIN mainWindow;
  zephra::platform::QtDialogs dialogs(&mainWindow);
  zephra::platform::InstallDialogs(&dialogs);
  zephra::platform::LibzipZip zip;
  zephra::platform::InstallZip(&zip);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    zephra::platform::SetPrimaryScreenWidth(screen->geometry().width());
  }

  try {
    zephra::store::LoadSetupFile();
    zephra::store::UpdateMediaPackages();
  } catch (const zephra::store::FileError& error) {
    dialogs.ShowMessage(error.what(), "Program Settings");
  }

  mainWindow.show();
  const int code = app.exec();
  zephra::platform::InstallZip(nullptr);
  zephra::platform::InstallDialogs(nullptr);
  return code;
}
