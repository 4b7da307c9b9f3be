#include "platform/qt/qt_screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zephra::platform {

namespace {

// A title bar and borders, for a window opened before any other is shown.
constexpr QSize kFrameAllowance(8, 32);

// What the frame of a window already shown takes beyond its client area:
// the window manager draws the same frame around the next one.
QSize FrameExtra() {
  for (const QWidget* shown : QApplication::topLevelWidgets()) {
    if (!shown->isVisible() || shown->isMinimized() || shown->windowType() == Qt::Popup ||
        shown->windowType() == Qt::ToolTip || shown->windowFlags().testFlag(Qt::FramelessWindowHint)) {
      continue;
    }
    return shown->frameGeometry().size() - shown->size();
  }
  return kFrameAllowance;
}

// A coordinate that keeps a span of `length` starting there inside
// [`low`, `high`), or `low` when the span is longer.
int Within(int at, int length, int low, int high) { return std::clamp(at, low, std::max(low, high - length)); }

class ScreenKeeper : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* window = static_cast<QWidget*>(watched);
      const Qt::WindowType type = window->windowType();
      if (window->isWindow() && (type == Qt::Window || type == Qt::Dialog)) KeepOnScreen(*window);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

QSize SizeWithin(QSize own, QSize available) {
  if (available.isEmpty()) return own;
  return own.boundedTo(available);
}

QSize ScreenRoom() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  return screen->availableSize() - FrameExtra();
}

void ResizeWithinScreen(QWidget& window, QSize own) { window.resize(SizeWithin(own, ScreenRoom())); }

void KeepOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr || window.isMaximized() || window.isFullScreen()) return;
  const QRect area = screen->availableGeometry();
  if (area.contains(window.frameGeometry())) return;
  const QSize frame = window.frameGeometry().size() - window.size();
  window.resize(SizeWithin(window.size(), area.size() - frame));
  const QRect placed = window.frameGeometry();
  const QPoint inside(Within(placed.x(), placed.width(), area.left(), area.left() + area.width()),
                      Within(placed.y(), placed.height(), area.top(), area.top() + area.height()));
  if (inside != placed.topLeft()) window.move(inside);
}

void KeepWindowsOnScreen(QApplication& app) { app.installEventFilter(new ScreenKeeper(&app)); }

}  // namespace zephra::platform
