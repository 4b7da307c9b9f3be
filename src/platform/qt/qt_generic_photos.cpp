#include "platform/qt/qt_generic_photos.h"

#include <QPainter>
#include <QPainterPath>

namespace zephra::platform {

// A grey figure on a light ground: head, shoulders and, on the side of his
// hand, a raised arm with a ball for a pitcher or a bat for a batter.
QPixmap GenericPhotoPicture(GenericPhoto kind, QSize size) {
  QPixmap picture(size);
  // A new pixmap's content is undefined until it is filled.
  picture.fill(QColor(230, 230, 230));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width();
  const qreal h = size.height();
  const bool left = kind == GenericPhoto::LeftPitcher || kind == GenericPhoto::LeftBatter;
  const bool pitcher = kind == GenericPhoto::LeftPitcher || kind == GenericPhoto::RightPitcher;
  const QColor figure(110, 110, 120);
  painter.setPen(Qt::NoPen);
  painter.setBrush(figure);
  painter.drawEllipse(QPointF(w / 2, h * 0.3), w * 0.14, h * 0.14);
  QPainterPath body;
  body.moveTo(w * 0.2, h);
  body.quadTo(w * 0.2, h * 0.5, w / 2, h * 0.48);
  body.quadTo(w * 0.8, h * 0.5, w * 0.8, h);
  body.closeSubpath();
  painter.drawPath(body);
  // At a width of 100 the arm runs from x 22 to 10 for a left-hander and from 78 to 90 for a
  // right-hander.
  const qreal armX = left ? w * 0.22 : w * 0.78;
  const qreal handX = left ? w * 0.1 : w * 0.9;
  painter.setPen(QPen(figure, w * 0.07, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(armX, h * 0.6), QPointF(handX, h * 0.2));
  if (pitcher) {
    // The arm's thick pen would otherwise draw a grey rim around the ball.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(handX, h * 0.16), w * 0.05, w * 0.05);
  } else {
    painter.setPen(QPen(QColor(150, 100, 50), w * 0.04, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(handX, h * 0.22), QPointF(left ? handX + w * 0.25 : handX - w * 0.25, h * 0.02));
  }
  // Text is drawn with the pen, which is off after the ball and brown after the bat.
  painter.setPen(Qt::black);
  painter.drawText(QRectF(0, h * 0.85, w, h * 0.15), Qt::AlignCenter,
                   QString(left ? "L" : "R") + (pitcher ? "HP" : "HB"));
  return picture;
}

}  // namespace zephra::platform
