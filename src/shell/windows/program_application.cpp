#include "shell/windows/program_application.h"

#include "platform/qt/qt_screen_fit.h"
#include "store/file_error.h"
#include "store/file_error_report.h"

namespace zephra::shell {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {
  platform::KeepWindowsOnScreen(*this);
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "File Error");
    return true;
  }
}

}  // namespace zephra::shell
