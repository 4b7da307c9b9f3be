#include "platform/qt/qt_field_color.h"

#include <QPalette>
#include <QWidget>

#include "platform/qt/services/qt_color_chooser.h"

namespace zephra::platform {

void SetFieldBackColor(QWidget* control, std::int32_t bgr) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::Base, ToQColor(bgr));
  // A choice box that cannot be typed in paints its field as a button.
  palette.setColor(QPalette::Button, ToQColor(bgr));
  control->setPalette(palette);
}

}  // namespace zephra::platform
