/*
 * Fits text to a width in two steps: the font shrinks until the widest line fits or the smallest
 * size is reached, then each line still too wide is elided. Both ShowFitted forms start from the
 * font passed in, not the one the control has now, so a later call with more room can make the
 * text larger again.
 */
#include "platform/qt/qt_text_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace zephra::platform {

namespace {

// `line` as it fits `room` pixels in `font`: whole when its width allows
// (eliding measures a little wider and would cut a line that fits), else
// losing its end to an ellipsis.
QString Shortened(const QFont& font, const QString& line, int room) {
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(line) <= room ? line : metrics.elidedText(line, Qt::ElideRight, room);
}

}  // namespace

int WidestLine(const QFont& font, const QStringList& lines) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

QFont FontFitting(QFont font, const QStringList& lines, int room, double smallestPoints) {
  // From 10 points with a smallest size of 8.75 the steps are 9.5, 9 and 8.75. A font set in
  // pixels reports -1 and comes back unchanged.
  while (font.pointSizeF() > smallestPoints && WidestLine(font, lines) > room) {
    font.setPointSizeF(std::max(smallestPoints, font.pointSizeF() - 0.5));
  }
  return font;
}

void ShowFitted(QLabel& label, const QString& text, const QFont& font, int room, double smallestPoints) {
  const QStringList lines = text.split('\n');
  const QFont fitted = FontFitting(font, lines, room, smallestPoints);
  QStringList shown;
  // Lines are shortened one by one, so a long line does not cost the others their ends.
  for (const QString& line : lines) shown << Shortened(fitted, line, room);
  label.setFont(fitted);
  label.setText(shown.join('\n'));
  label.setToolTip(shown == lines ? QString() : text);
}

void ShowFitted(QCheckBox& check, const QString& caption, const QFont& font, double smallestPoints) {
  QStyleOptionButton option;
  // The style works out the room from the check box's present size, so it must be laid out first,
  // and fitted again after a resize.
  option.initFrom(&check);
  option.text = caption;
  const int room = check.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &check).width();
  const QFont fitted = FontFitting(font, {caption}, room, smallestPoints);
  const QString shown = Shortened(fitted, caption, room);
  check.setFont(fitted);
  check.setText(shown);
  check.setToolTip(shown == caption ? QString() : caption);
}

}  // namespace zephra::platform
