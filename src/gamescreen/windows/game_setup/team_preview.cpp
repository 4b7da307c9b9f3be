/*
 * Shows a fixed number of text lines without wrapping: each new text and each resize runs Fit,
 * which picks the font size, the scroll bar and the height together.
 */
#include "gamescreen/windows/game_setup/team_preview.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_text_fit.h"

namespace zephra::gamescreen {

namespace {

constexpr double kSmallestPoints = 6;

}  // namespace

TeamPreview::TeamPreview(int mostLines, QWidget* parent)
    : QPlainTextEdit(parent), mostLines_(mostLines), fullFont_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // The box is as tall as its lines: a bar would only take their width.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFont(fullFont_);
}

void TeamPreview::SetLines(const QStringList& lines) {
  lines_ = lines;
  setPlainText(lines.join('\n'));
  Fit();
}

void TeamPreview::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  Fit();
}

// setFixedHeight can cause another resize and so another Fit; this settles because the font
// depends on the width alone.
void TeamPreview::Fit() {
  // Both side margins plus 2 spare pixels: a document margin of 4 gives 2 * 4 + 2 = 10.
  const int margins = 2 * static_cast<int>(std::ceil(document()->documentMargin())) + 2;
  const int room = viewport()->width() - margins;
  const QFont fitted = platform::FontFitting(fullFont_, lines_, room, kSmallestPoints);
  if (fitted != font()) setFont(fitted);
  // Only lines too wide even at the smallest size need the bar.
  const bool fits = platform::WidestLine(fitted, lines_) <= room;
  setHorizontalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  // Longer texts raise the height above the reserved lines; shorter ones never lower it.
  const int lines = std::max(mostLines_, static_cast<int>(lines_.size()));
  const int lineHeight = static_cast<int>(std::ceil(QFontMetricsF(fitted).lineSpacing()));
  setFixedHeight(lines * lineHeight + margins + 2 * frameWidth() +
                 (fits ? 0 : horizontalScrollBar()->sizeHint().height()));
}

}  // namespace zephra::gamescreen
