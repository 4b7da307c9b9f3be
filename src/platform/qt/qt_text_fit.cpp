#include "platform/qt/qt_text_fit.h"

#include <QFontMetrics>
#include <algorithm>

namespace zephra::platform {

int WidestLine(const QFont& font, const QStringList& lines) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

QFont FontFitting(QFont font, const QStringList& lines, int room, double smallestPoints) {
  while (font.pointSizeF() > smallestPoints && WidestLine(font, lines) > room) {
    font.setPointSizeF(std::max(smallestPoints, font.pointSizeF() - 0.5));
  }
  return font;
}

}  // namespace zephra::platform
