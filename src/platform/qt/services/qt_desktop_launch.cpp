#include "platform/qt/services/qt_desktop_launch.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace zephra::platform {

bool LaunchOnDesktop(const QUrl& target, std::chrono::milliseconds settle) {
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  if (opener.isEmpty()) return QDesktopServices::openUrl(target);
  // The target is one argument of the opener, never a shell's text. The
  // opener's own start cannot tell whether a program took the target (a
  // detached start always succeeds), so its exit is waited for.
  auto* process = new QProcess;
  process->setProgram(opener);
  process->setArguments({target.isLocalFile() ? target.toLocalFile() : target.toString(QUrl::FullyEncoded)});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start();
  if (!process->waitForStarted()) {
    delete process;
    return false;
  }
  QEventLoop wait;
  QObject::connect(process, &QProcess::finished, &wait, &QEventLoop::quit);
  QTimer::singleShot(settle, &wait, &QEventLoop::quit);
  // The windows keep painting; no click reaches them meanwhile.
  wait.exec(QEventLoop::ExcludeUserInputEvents);
  if (process->state() != QProcess::NotRunning) {
    // An opener that waits on the program it started: the target is shown.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
  }
  const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
  delete process;
  return opened;
}

}  // namespace zephra::platform
