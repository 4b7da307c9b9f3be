/*
 * Makes the picture the brush of the window's background colour role, which Qt repeats over the
 * area.
 */
#include "platform/qt/qt_window_background.h"

#include <QPalette>
#include <QWidget>

#include "platform/qt/qt_picture_box.h"

namespace zephra::platform {

bool SetBackgroundPicture(QWidget* window, const std::filesystem::path& file) {
  const std::optional<QPixmap> picture = LoadPicture(file);
  if (!picture) return false;
  QPalette palette = window->palette();
  palette.setBrush(QPalette::Window, QBrush(*picture));
  window->setPalette(palette);
  // A child widget does not paint its palette's background without this.
  window->setAutoFillBackground(true);
  return true;
}

}  // namespace zephra::platform
