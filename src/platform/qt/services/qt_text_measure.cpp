/*
 * Measures text with Qt's font metrics and converts the pixels to twips; the height is the font's
 * own, whatever the text.
 */
#include "platform/qt/services/qt_text_measure.h"

#include <QFont>
#include <QFontMetricsF>

#include "platform/qt/qt_scaled_canvas.h"
#include "platform/qt/qt_text.h"

namespace zephra::platform {

TextSize QtTextMeasure::Measure(std::string_view text, std::string_view font, double points) const {
  QFont qfont(ToQString(font));
  // Qt rejects sizes of zero or less, so those are measured at 1 point.
  qfont.setPointSizeF(points > 0 ? points : 1);
  const QFontMetricsF metrics(qfont);
  return {metrics.horizontalAdvance(ToQString(text)) * kTwipsPerPixel, metrics.height() * kTwipsPerPixel};
}

}  // namespace zephra::platform
