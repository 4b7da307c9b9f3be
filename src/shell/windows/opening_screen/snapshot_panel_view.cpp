#include "shell/windows/opening_screen/snapshot_panel_view.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_generic_photos.h"
#include "platform/qt/qt_text.h"
#include "platform/twips.h"
#include "shell/snapshot/panel_clicks.h"
#include "shell/snapshot/panel_model.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_window.h"

namespace zephra::shell {

namespace {

int Px(double twips) { return static_cast<int>(twips / platform::kTwipsPerPixel + 0.5); }

QRect PixelRect(double left, double top, double width, double height) {
  return {Px(left), Px(top), Px(width), Px(height)};
}

// A label's back, its edges rounded on their own: rows placed to overlap by
// less than a pixel then always meet, where a rounded height could leave a
// strip of the panel between them.
QRect BackRect(const PanelLabel& label) {
  return {QPoint(Px(label.Left), Px(label.Top)),
          QPoint(Px(label.Left + label.Width) - 1, Px(label.Top + label.Height) - 1)};
}

QColor Bgr(std::int32_t bgr) { return {bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF}; }

int AlignmentOf(LabelAlignment align) {
  switch (align) {
    case LabelAlignment::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case LabelAlignment::Centre:
      return Qt::AlignCenter;
    case LabelAlignment::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// The drawn figure of each generic photo after None, in the model's order.
constexpr platform::GenericPhoto kFigures[] = {platform::GenericPhoto::LeftBatter, platform::GenericPhoto::RightBatter,
                                               platform::GenericPhoto::LeftPitcher, platform::GenericPhoto::RightPitcher};

void DrawPicture(QPainter& painter, const PanelPicture& picture) {
  if (!picture.Visible) return;
  const QRect rect = PixelRect(picture.Left, picture.Top, picture.Width, picture.Height);
  if (rect.isEmpty()) return;
  const QPixmap pixmap = picture.File.empty() ? QPixmap() : QPixmap(QString::fromStdString(picture.File));
  if (!pixmap.isNull()) {
    painter.drawPixmap(rect, pixmap);
  } else if (picture.Generic != GenericPhoto::None) {
    painter.drawPixmap(rect, platform::GenericPhotoPicture(kFigures[static_cast<int>(picture.Generic) - 1], rect.size()));
  }
}

// A table cell placed beside a right-aligned cell whose text runs to its
// right edge, its own text starting without a blank: the two figures would
// meet ("16.309", ".340" then "2.08 ").
bool MeetsFigureBefore(const SnapshotPanel& panel, int index) {
  const PanelLabel& label = panel.Labels[static_cast<std::size_t>(index)];
  if (index < 2 || label.Alignment != LabelAlignment::Right || label.Caption.empty() || label.Caption.front() == ' ') {
    return false;
  }
  const PanelLabel& before = panel.Labels[static_cast<std::size_t>(index - 1)];
  constexpr double kBesideTwips = 15;  // cells beside each other overlap by 7
  return before.Visible && before.Alignment == LabelAlignment::Right && before.Top == label.Top &&
         !before.Caption.empty() && before.Caption.back() != ' ' &&
         std::abs(before.Left + before.Width - label.Left) <= kBesideTwips;
}

// The label's font: three quarters of its height, smaller for a caption
// that would not fit its width, so no figure loses its first digits. A
// figure that would meet the one before it keeps room for two blanks ahead
// of it: the blank a whole number carries and one more.
QFont FittedFont(const QFont& base, const QRect& rect, const QString& text, bool roomAhead) {
  QFont f = base;
  int size = std::max(7, rect.height() * 3 / 4);
  f.setPixelSize(size);
  const QString measured = roomAhead ? "  " + text : text;
  while (size > 7 && QFontMetrics(f).horizontalAdvance(measured) > rect.width()) f.setPixelSize(--size);
  return f;
}

}  // namespace

SnapshotPanelView::SnapshotPanelView(QWidget* parent) : QWidget(parent) { setObjectName("SnapshotPanel"); }

std::vector<QRect> SnapshotPanelView::PictureRects() const {
  const SnapshotPanel& panel = Panel();
  std::vector<QRect> rects;
  const auto add = [&rects](const PanelPicture& picture) {
    if (picture.Visible) rects.push_back(PixelRect(picture.Left, picture.Top, picture.Width, picture.Height));
  };
  for (std::size_t p = 1; p < panel.Pictures.size(); ++p) add(panel.Pictures[p]);
  add(panel.TeamImage);
  add(panel.CoachImage);
  return rects;
}

// A leader's photo stands over his row's start and the block's caption:
// their text begins past it. A label the photo covers to its end keeps its
// place under it, as the photo is meant to hide it.
QRect SnapshotPanelView::TextRect(int index) const {
  const PanelLabel& label = Panel().Labels[static_cast<std::size_t>(index)];
  QRect rect = PixelRect(label.Left, label.Top, label.Width, label.Height);
  for (const QRect& picture : PictureRects()) {
    const bool atStart = picture.left() - rect.left() < picture.width();
    if (!picture.intersects(rect) || !atStart || picture.right() >= rect.right()) continue;
    rect.setLeft(picture.right() + 2);
  }
  return rect;
}

int SnapshotPanelView::LabelAt(QPoint point) const {
  const SnapshotPanel& panel = Panel();
  const int last = std::min(kPanelLabelCount, static_cast<int>(panel.Labels.size()) - 1);
  // The last written label lies on top.
  for (int i = last; i >= 1; --i) {
    const PanelLabel& label = panel.Labels[static_cast<std::size_t>(i)];
    if (label.Visible && PixelRect(label.Left, label.Top, label.Width, label.Height).contains(point)) return i;
  }
  return 0;
}

void SnapshotPanelView::paintEvent(QPaintEvent*) {
  const SnapshotPanel& panel = Panel();
  QPainter painter(this);
  const int last = std::min(kPanelLabelCount, static_cast<int>(panel.Labels.size()) - 1);
  QFont plain = font();
  QFont bold = plain;
  bold.setBold(true);
  for (int i = 1; i <= last; ++i) {
    const PanelLabel& label = panel.Labels[static_cast<std::size_t>(i)];
    if (!label.Visible) continue;
    const QRect back = BackRect(label);
    const QRect rect = TextRect(i);
    const QString text = platform::ToQString(label.Caption);
    painter.setFont(FittedFont(label.Bold ? bold : plain, rect, text, MeetsFigureBefore(panel, i)));
    painter.fillRect(back, Bgr(label.BackColor));
    painter.setPen(Bgr(label.ForeColor));
    const int wide = painter.fontMetrics().horizontalAdvance(text);
    if (wide <= rect.width() || rect.width() < 1) {
      painter.drawText(rect, AlignmentOf(label.Alignment), text);
      continue;
    }
    // Still wider at the smallest font: narrowed to fit rather than cut.
    painter.save();
    painter.translate(rect.left(), rect.top());
    painter.scale(static_cast<double>(rect.width()) / wide, 1);
    painter.drawText(QRect(0, 0, wide, rect.height()), AlignmentOf(label.Alignment), text);
    painter.restore();
  }
  for (std::size_t p = 1; p < panel.Pictures.size(); ++p) DrawPicture(painter, panel.Pictures[p]);
  DrawPicture(painter, panel.TeamImage);
  DrawPicture(painter, panel.CoachImage);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  for (std::size_t f = 1; f < panel.Frames.size(); ++f) {
    const PanelFrame& frame = panel.Frames[f];
    if (frame.Visible) painter.drawRect(PixelRect(frame.Left, frame.Top, frame.Width, frame.Height).adjusted(0, 0, -1, -1));
  }
}

void SnapshotPanelView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const int index = LabelAt(event->position().toPoint());
  if (index == 0) return;
  Llab_Click(Panel(), index, teams::OpenBBROSTER, teams::ShowBBPLAYER);
  update();
}

bool SnapshotPanelView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int index = LabelAt(help->pos());
  const QString tip = index == 0 ? QString() : platform::ToQString(Panel().Labels[static_cast<std::size_t>(index)].Tip);
  if (tip.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(help->globalPos(), tip, this);
  }
  return true;
}

}  // namespace zephra::shell
