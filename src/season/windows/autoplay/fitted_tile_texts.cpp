/*
 * Keeps a tile's full caption and works out the text to show whenever the caption or the widget's
 * size changes. Each pass starts from the saved full-size font, never from the one last set, so a
 * widget that grows gets its larger letters back. Preferred widths are measured from the full
 * caption for the same reason.
 */
#include "season/windows/autoplay/fitted_tile_texts.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QStringList>
#include <algorithm>

#include "platform/qt/qt_text_fit.h"

namespace zephra::season {

namespace {

constexpr int kButtonPadding = 4;
constexpr double kSmallestPoints = 7;
constexpr int kNarrowest = 24;

}  // namespace

FittedTextButton::FittedTextButton(QWidget* parent) : QPushButton(parent), fullFont_(font()) {}

void FittedTextButton::SetCaption(const QString& caption) {
  caption_ = caption;
  setToolTip("  " + caption + "  ");
  // The preferred width follows the caption, so the layout must be told; Fit still runs here
  // because an unchanged size brings no resize event.
  updateGeometry();
  Fit();
}

QSize FittedTextButton::sizeHint() const {
  return {QFontMetrics(fullFont_).horizontalAdvance(caption_) + kButtonPadding, QPushButton::sizeHint().height()};
}

QSize FittedTextButton::minimumSizeHint() const { return {kNarrowest, QPushButton::minimumSizeHint().height()}; }

void FittedTextButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  Fit();
}

void FittedTextButton::Fit() {
  const int room = width() - kButtonPadding;
  // A smaller size of the same font first, down to a floor; then letters go.
  const QFont shrunk = platform::FontFitting(fullFont_, {caption_}, room, kSmallestPoints);
  setFont(shrunk);
  const QFontMetrics metrics(shrunk);
  if (metrics.horizontalAdvance(caption_) <= room) {
    setText(caption_);
    return;
  }
  // A last word that reads as a whole number counts as the score: in "Hawks 12" blank is 5, "12"
  // converts, and last becomes " 12" with its space, so only "Hawks" is shortened. A one-word
  // caption gives -1 and is simply cut at its end.
  const qsizetype blank = caption_.lastIndexOf(' ');
  bool scored = false;
  if (blank > 0) caption_.mid(blank + 1).toInt(&scored);
  if (!scored) {
    setText(metrics.elidedText(caption_, Qt::ElideRight, room));
    return;
  }
  const QString last = caption_.mid(blank);
  // Held at zero for a button narrower than the score itself.
  const int nameRoom = std::max(0, room - metrics.horizontalAdvance(last));
  setText(metrics.elidedText(caption_.left(blank), Qt::ElideRight, nameRoom) + last);
}

FittedLinesLabel::FittedLinesLabel(QWidget* parent) : QLabel(parent), fullFont_(font()) { setWordWrap(false); }

void FittedLinesLabel::SetCaption(const QString& caption) {
  caption_ = caption;
  setToolTip(caption.trimmed().isEmpty() ? QString() : caption);
  updateGeometry();
  Fit();
}

QSize FittedLinesLabel::sizeHint() const {
  const QStringList lines = caption_.split('\n');
  return {platform::WidestLine(fullFont_, lines), QFontMetrics(fullFont_).lineSpacing() * static_cast<int>(lines.size())};
}

// The height is reckoned at the smallest font size, one spacing per line; an empty caption still
// splits into one line.
QSize FittedLinesLabel::minimumSizeHint() const {
  QFont smallest = fullFont_;
  smallest.setPointSizeF(kSmallestPoints);
  return {kNarrowest, QFontMetrics(smallest).lineSpacing() * static_cast<int>(caption_.split('\n').size())};
}

void FittedLinesLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

void FittedLinesLabel::Fit() {
  const QStringList lines = caption_.split('\n');
  const int room = contentsRect().width();
  const QFont shrunk = platform::FontFitting(fullFont_, lines, room, kSmallestPoints);
  setFont(shrunk);
  const QFontMetrics metrics(shrunk);
  QStringList shown;
  for (const QString& line : lines) shown.push_back(metrics.elidedText(line, Qt::ElideRight, room));
  setText(shown.join('\n'));
}

}  // namespace zephra::season
