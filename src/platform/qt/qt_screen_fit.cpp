#include "platform/qt/qt_screen_fit.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zephra::platform {

namespace {

// A title bar and borders, for a window opened before any other is shown.
constexpr QSize kFrameAllowance(8, 32);

// What the frame of a window already shown, other than `except`, takes
// beyond its client area: the window manager draws the same frame around
// the next one.
QSize FrameExtra(const QWidget* except = nullptr) {
  for (const QWidget* shown : QApplication::topLevelWidgets()) {
    if (shown == except || !shown->isVisible() || shown->isMinimized() || shown->windowType() == Qt::Popup ||
        shown->windowType() == Qt::ToolTip || shown->windowFlags().testFlag(Qt::FramelessWindowHint)) {
      continue;
    }
    return shown->frameGeometry().size() - shown->size();
  }
  return kFrameAllowance;
}

// A window's own frame once the window manager has framed it; before that,
// the frame of the windows already shown.
QSize FrameOf(const QWidget& window) {
  const QSize own = window.frameGeometry().size() - window.size();
  return own.isNull() ? FrameExtra(&window) : own;
}

// A coordinate that keeps a span of `length` starting there inside
// [`low`, `high`), or `low` when the span is longer.
int Within(int at, int length, int low, int high) { return std::clamp(at, low, std::max(low, high - length)); }

void KeepOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr || window.isMaximized() || window.isFullScreen()) return;
  const QRect area = screen->availableGeometry();
  const QSize frame = FrameOf(window);
  const QSize room = area.size() - frame;
  if (window.width() > room.width() || window.height() > room.height()) window.resize(SizeWithin(window.size(), room));
  // A window's position is its frame's.
  const QRect placed(window.pos(), window.size() + frame);
  const QPoint inside(Within(placed.x(), placed.width(), area.left(), area.left() + area.width()),
                      Within(placed.y(), placed.height(), area.top(), area.top() + area.height()));
  if (inside != placed.topLeft()) window.move(inside);
}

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

void KeepShownWindowOnScreen(QObject& shown) {
  if (!shown.isWidgetType()) return;
  auto& window = static_cast<QWidget&>(shown);
  const Qt::WindowType type = window.windowType();
  if (!window.isWindow() || (type != Qt::Window && type != Qt::Dialog)) return;
  KeepOnScreen(window);
}

}  // namespace zephra::platform
