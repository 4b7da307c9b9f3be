#include "platform/qt/qt_screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace zephra::platform {

namespace {

// A title bar and borders, for a window opened before any other is shown.
constexpr QMargins kFrameAllowance(4, 28, 4, 4);

QSize Extra(const QMargins& frame) { return {frame.left() + frame.right(), frame.top() + frame.bottom()}; }

// The frame round `window` as the window manager draws it; none before it
// has framed the window.
QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// The frame of a window already shown, other than `except`: the window
// manager draws the same frame around the next one.
QMargins ShownFrame(const QWidget* except = nullptr) {
  for (const QWidget* shown : QApplication::topLevelWidgets()) {
    if (shown == except || !shown->isVisible() || shown->isMinimized() || shown->windowType() == Qt::Popup ||
        shown->windowType() == Qt::ToolTip || shown->windowFlags().testFlag(Qt::FramelessWindowHint)) {
      continue;
    }
    return FrameMargins(*shown);
  }
  return kFrameAllowance;
}

// A coordinate that keeps a span of `length` starting there inside
// [`low`, `high`), or `low` when the span is longer.
int Within(int at, int length, int low, int high) { return std::clamp(at, low, std::max(low, high - length)); }

// `cut`: a window larger than the room is cut to it; else it is only moved.
void KeepOnScreen(QWidget& window, bool cut) {
  const QScreen* screen = window.screen();
  if (screen == nullptr || window.isMaximized() || window.isFullScreen()) return;
  const QRect area = screen->availableGeometry();
  const QMargins own = FrameMargins(window);
  const bool framed = !own.isNull();
  const QMargins frame = framed ? own : ShownFrame(&window);
  const QSize room = area.size() - Extra(frame);
  if (cut && (window.width() > room.width() || window.height() > room.height())) window.resize(SizeWithin(window.size(), room));
  const QRect placed = QRect(window.geometry().topLeft(), window.size()).marginsAdded(frame);
  const QPoint inside(Within(placed.x(), placed.width(), area.left(), area.left() + area.width()),
                      Within(placed.y(), placed.height(), area.top(), area.top() + area.height()));
  if (inside == placed.topLeft()) return;
  // A framed window moves by its frame; until it is framed, by its client
  // area, which the frame will stand round.
  window.move(framed ? inside : inside + QPoint(frame.left(), frame.top()));
}

// Moves a window again at its first exposure after it shows: the window
// manager has framed it by then, and its frame's true size is known. Its
// size was cut as it showed, and what its owner has made of it since stays.
class FramedCheck : public QObject {
 public:
  explicit FramedCheck(QWidget& window) : QObject(window.windowHandle()), window_(window) {
    window.windowHandle()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      KeepOnScreen(window_, false);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

QSize SizeWithin(QSize own, QSize available) {
  if (available.isEmpty()) return own;
  return own.boundedTo(available);
}

QSize ScreenRoom() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  return screen->availableSize() - Extra(ShownFrame());
}

QMargins WindowFrame(const QWidget& window) {
  const QMargins own = FrameMargins(window);
  if (!own.isNull()) return own;
  for (const QWidget* shown : QApplication::topLevelWidgets()) {
    if (shown == &window || !shown->isVisible()) continue;
    const QMargins frame = FrameMargins(*shown);
    if (!frame.isNull()) return frame;
  }
  return kFrameAllowance;
}

QSize FittedToScreen(QSize designed) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr || designed.isEmpty()) return designed;
  const QSize available = screen->availableSize();
  const double share = available.width() > 2.1 * available.height() ? 0.8 : 0.9;
  const int height = static_cast<int>(available.height() * share);
  const QSize fitted(height * designed.width() / designed.height(), height);
  if (fitted.width() > available.width() || fitted.height() > available.height()) return designed;
  return fitted;
}

void ResizeWithinScreen(QWidget& window, QSize own) { window.resize(SizeWithin(own, ScreenRoom())); }

void KeepShownWindowOnScreen(QObject& shown) {
  if (!shown.isWidgetType()) return;
  auto& window = static_cast<QWidget&>(shown);
  const Qt::WindowType type = window.windowType();
  if (!window.isWindow() || (type != Qt::Window && type != Qt::Dialog)) return;
  KeepOnScreen(window, true);
  if (window.windowHandle() != nullptr) new FramedCheck(window);
}

}  // namespace zephra::platform
