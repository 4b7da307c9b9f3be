/*
 * Keeps a window's controls at their design rectangles, scaled to its current size. Controls are
 * looked up by object name and their font sizes noted once; each arranging starts from those
 * design values, not from the last result, so rounding does not build up over many resizes. The
 * canvas is a child of the window, which thus deletes it, and learns of resizes through an event
 * filter.
 */
#include "platform/qt/qt_scaled_canvas.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zephra::platform {

namespace {

int Scaled(int twips, double scale) { return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel)); }

}  // namespace

// The design size is held to at least 1 x 1 pixel because Arrange divides by it.
ScaledCanvas::ScaledCanvas(QWidget* window, int designWidth, int designHeight, std::span<const DesignRect> rects)
    : QObject(window),
      window_(window),
      designPixels_(std::max(1, designWidth / kTwipsPerPixel), std::max(1, designHeight / kTwipsPerPixel)) {
  for (const DesignRect& rect : rects) {
    auto* control = window->findChild<QWidget*>(QString::fromLatin1(rect.Control));
    if (control == nullptr) throw std::invalid_argument(std::string("no control named ") + rect.Control);
    placed_.push_back({control, rect, control->font().pointSizeF()});
  }
  window->installEventFilter(this);
  Arrange();
}

void ScaledCanvas::Arrange() {
  const double sx = static_cast<double>(window_->width()) / designPixels_.width();
  const double sy = static_cast<double>(window_->height()) / designPixels_.height();
  // Text keeps its shape: it grows and shrinks with the narrower way.
  const double fontScale = std::min(sx, sy);
  for (const Placed& p : placed_) {
    p.control->setGeometry(Scaled(p.rect.Left, sx), Scaled(p.rect.Top, sy), Scaled(p.rect.Width, sx),
                           Scaled(p.rect.Height, sy));
    // pointSizeF is -1 for a font set in pixels; such a font is left alone. In a window twice as
    // wide and 1.5 times as tall, 10 points become 15.
    if (p.designPoints > 0) {
      QFont font = p.control->font();
      font.setPointSizeF(std::max(1.0, p.designPoints * fontScale));
      p.control->setFont(font);
    }
  }
}

bool ScaledCanvas::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Resize) Arrange();
  return QObject::eventFilter(watched, event);
}

}  // namespace zephra::platform
