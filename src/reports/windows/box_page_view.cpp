/*
 * Paints a page of text labels and a logo from twip coordinates, and finds the label under the
 * mouse from the same rectangles. Labels are numbered from 1 to LabelsTouched, with 0 standing for
 * none. Painting runs up through the numbers and the hit test runs down, so where labels overlap
 * the one painted last is the one found. The page is held by reference: it has to outlive the
 * widget, and changes to it appear at the next repaint.
 */
#include "reports/windows/box_page_view.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "platform/qt/qt_text.h"
#include "reports/box_page/box_labels.h"

namespace zephra::reports {

namespace {

constexpr double kTwipsPerPoint = 20;  // a point is 1/72 inch, a twip 1/1440
constexpr int kTextInset = 15;
constexpr char kLogoText[] = "Zephra Baseball";
constexpr int kSmallestPixels = 7 * 15;  // seven pixels, in twips

QFont SizedFont(QFont font, const BoxLabel& label) {
  // The painter's unit is a twip, so the pixel size is given in twips: 9 points become 180 units,
  // which the 1/15 scale brings to 12 screen pixels. The floor of 1 is there because Qt rejects a
  // pixel size of zero.
  font.setPixelSize(std::max(1, static_cast<int>(label.FontSize * kTwipsPerPoint)));
  font.setBold(label.Bold);
  return font;
}

// A number's text smaller until it fits its cell ("1.000" in a narrow
// average column), never below seven pixels; the page's lines of words
// keep their size.
QFont FittedFont(QFont font, const BoxLabel& label) {
  if (label.Alignment != BoxAlignment::Right) return font;
  const QString text = platform::ToQString(label.Caption).trimmed();
  // The inset comes off both sides, as it does when the text is drawn, so a cell 600 wide leaves
  // 570 for the figure.
  const double room = label.Width - 2 * kTextInset;
  while (font.pixelSize() > kSmallestPixels && QFontMetricsF(font).horizontalAdvance(text) > room) {
    // Each pass takes off about a tenth, rounded down: 180, 162, 145, 130, 117, then 105. The
    // clamp at 105 also ends the loop when the text still does not fit.
    font.setPixelSize(std::max(kSmallestPixels, font.pixelSize() * 9 / 10));
  }
  return font;
}

QRectF Rect(const BoxLabel& label) { return {label.Left, label.Top, label.Width, label.Height}; }

Qt::Alignment Align(BoxAlignment alignment) {
  switch (alignment) {
    case BoxAlignment::Left:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case BoxAlignment::Center:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case BoxAlignment::Right:
      break;
  }
  return Qt::AlignRight | Qt::AlignVCenter;
}

}  // namespace

BoxPageView::BoxPageView(const BoxPage& page, QWidget* parent) : QWidget(parent), page_(page) {
  setObjectName("BoxPicture");
  // Qt no longer clears the background with this attribute set, so paintEvent has to fill the
  // whole exposed area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int BoxPageView::LabelAt(QPoint point) const {
  const QPointF twips(point.x() * double(platform::kTwipsPerPixel), point.y() * double(platform::kTwipsPerPixel));
  for (int i = page_.LabelsTouched; i >= 1; --i) {
    const BoxLabel& label = page_.Labels[static_cast<std::size_t>(i)];
    if (label.Visible && Rect(label).contains(twips)) return i;
  }
  return 0;
}

QFont BoxPageView::LabelFont(int index) const {
  const BoxLabel& label = page_.Labels[static_cast<std::size_t>(index)];
  return FittedFont(SizedFont(font(), label), label);
}

void BoxPageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  const double scale = 1.0 / platform::kTwipsPerPixel;
  painter.scale(scale, scale);
  // The exposed area arrives in pixels and is turned into twips, so that labels outside it can be
  // skipped.
  const QRectF shown(event->rect().x() / scale, event->rect().y() / scale, event->rect().width() / scale,
                     event->rect().height() / scale);
  QFont font = painter.font();
  for (int i = 1; i <= page_.LabelsTouched; ++i) {
    const BoxLabel& label = page_.Labels[static_cast<std::size_t>(i)];
    const QRectF rect = Rect(label);
    if (!label.Visible || !rect.intersects(shown)) continue;
    painter.setFont(FittedFont(SizedFont(font, label), label));
    painter.fillRect(rect, platform::ToQColor(label.BackColor));
    painter.setPen(platform::ToQColor(label.ForeColor));
    // Text too long for its label runs on past the edge, until a later label's background covers
    // it.
    painter.drawText(rect.adjusted(kTextInset, 0, -kTextInset, 0), Align(label.Alignment) | Qt::TextDontClip,
                     platform::ToQString(label.Caption));
  }
  if (page_.LogoShown) {
    font.setPixelSize(static_cast<int>(14 * kTwipsPerPoint));
    font.setBold(true);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 64));
    painter.drawText(QRectF(page_.LogoLeft, page_.LogoTop, kBoxLogoWidth, kBoxLogoHeight), Qt::AlignCenter, kLogoText);
  }
}

void BoxPageView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::RightButton && OnRightClick) OnRightClick();
  if (event->button() == Qt::LeftButton && OnLabelClick) OnLabelClick(LabelAt(event->position().toPoint()));
}

bool BoxPageView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int label = LabelAt(help->pos());
  // Entry 0 is read even when no label was hit, so Labels must always hold an element there.
  const std::string& tip = page_.Labels[static_cast<std::size_t>(label)].ToolTip;
  if (label == 0 || tip.empty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(help->globalPos(), platform::ToQString(tip), this);
  }
  return true;
}

}  // namespace zephra::reports
