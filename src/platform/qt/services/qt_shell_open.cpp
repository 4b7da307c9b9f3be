/*
 * Wraps the path as a local-file URL and returns LaunchOnDesktop's verdict on it.
 */
#include "platform/qt/services/qt_shell_open.h"

#include <QString>
#include <QUrl>

namespace zephra::platform {

bool QtShellOpener::Open(const std::filesystem::path& file) {
  return LaunchOnDesktop(QUrl::fromLocalFile(QString::fromStdString(file.string())), settle_);
}

}  // namespace zephra::platform
