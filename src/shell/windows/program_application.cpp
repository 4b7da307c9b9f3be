/*
 * Wraps Qt's event dispatch to adjust windows as they show and to catch store::FileError.
 */
#include "shell/windows/program_application.h"

#include <QEvent>

#include "platform/qt/qt_screen_fit.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"

namespace zephra::shell {

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
  try {
    const bool handled = QApplication::notify(receiver, event);
    // Runs after the base dispatch, so the receiver has already handled its Show event.
    if (event->type() == QEvent::Show) platform::KeepShownWindowOnScreen(*receiver);
    return handled;
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "File Error");
    // Counts the event as handled; other exception types pass through.
    return true;
  }
}

}  // namespace zephra::shell
