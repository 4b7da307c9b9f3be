#pragma once

#include <QApplication>

namespace zephra::shell {

// The window boundary: a league file that cannot be written stops the
// handler that met it with a message naming the file, not the program.
// Every window it shows stays on the screen.
class ProgramApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace zephra::shell
