#include "season/windows/autoplay/fitted_tile_texts.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QStringList>
#include <algorithm>

namespace zephra::season {

namespace {

constexpr int kButtonPadding = 8;
constexpr double kSmallestPoints = 7;
constexpr int kNarrowest = 24;

}  // namespace

FittedTextButton::FittedTextButton(QWidget* parent) : QPushButton(parent) {}

void FittedTextButton::SetCaption(const QString& caption) {
  caption_ = caption;
  setToolTip("  " + caption + "  ");
  updateGeometry();
  Fit();
}

QSize FittedTextButton::sizeHint() const {
  return {fontMetrics().horizontalAdvance(caption_) + kButtonPadding, QPushButton::sizeHint().height()};
}

QSize FittedTextButton::minimumSizeHint() const { return {kNarrowest, QPushButton::minimumSizeHint().height()}; }

void FittedTextButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  Fit();
}

void FittedTextButton::Fit() {
  const QFontMetrics metrics = fontMetrics();
  const int room = width() - kButtonPadding;
  if (metrics.horizontalAdvance(caption_) <= room) {
    setText(caption_);
    return;
  }
  const qsizetype blank = caption_.lastIndexOf(' ');
  if (blank <= 0) {
    setText(metrics.elidedText(caption_, Qt::ElideRight, room));
    return;
  }
  const QString last = caption_.mid(blank);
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
  const QFontMetrics metrics(fullFont_);
  int widest = 0;
  const QStringList lines = caption_.split('\n');
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return {widest, metrics.lineSpacing() * static_cast<int>(lines.size())};
}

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
  const auto widest = [&lines](const QFont& font) {
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    return width;
  };
  QFont shrunk = fullFont_;
  while (shrunk.pointSizeF() > kSmallestPoints && widest(shrunk) > room) {
    shrunk.setPointSizeF(std::max(kSmallestPoints, shrunk.pointSizeF() - 0.5));
  }
  setFont(shrunk);
  const QFontMetrics metrics(shrunk);
  QStringList shown;
  for (const QString& line : lines) shown.push_back(metrics.elidedText(line, Qt::ElideRight, room));
  setText(shown.join('\n'));
}

}  // namespace zephra::season
