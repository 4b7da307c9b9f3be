#include "shell/windows/program_application.h"

#include "store/file_error.h"
#include "store/file_error_report.h"

namespace zephra::shell {

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "File Error");
    return true;
  }
}

}  // namespace zephra::shell
