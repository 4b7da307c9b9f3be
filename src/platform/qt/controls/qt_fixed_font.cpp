/*
 * Starts from the system's fixed-pitch font and adds a monospace hint for Qt's choice of a
 * substitute family.
 */
#include "platform/qt/controls/qt_fixed_font.h"

#include <QFontDatabase>

namespace zephra::platform {

QFont FixedPitchFont(qreal points) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPointSizeF(points);
  return font;
}

}  // namespace zephra::platform
