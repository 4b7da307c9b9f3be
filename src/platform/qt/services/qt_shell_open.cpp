#include "platform/qt/services/qt_shell_open.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace zephra::platform {

// A local file's URL: the path is never handed to a shell.
bool QtShellOpener::Open(const std::filesystem::path& file) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

}  // namespace zephra::platform
