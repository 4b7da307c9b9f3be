#include "platform/qt/qt_title_room.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/qt/qt_screen_fit.h"

namespace zephra::platform {

namespace {

// Beside its title a bar holds an icon and up to three buttons, each about
// as wide as the bar is tall, and one bar's width more for the gaps between
// them and the padding round the title.
constexpr int kBarsBesideTitle = 5;

// A title bar as tall as the common window managers draw theirs, for a
// frame that shows none to measure.
constexpr int kUsualBar = 24;

// The title bar's height: the frame's top less the border at its sides
// (the bottom may hold a wider handle to resize by).
int BarHeight(const QMargins& frame) {
  const int bar = frame.top() - frame.left();
  return bar > 0 ? bar : kUsualBar;
}

// The window manager draws the title in a font of its own, which Qt cannot
// read in general. Whatever its size, its letters fit in the bar: a bold
// font whose lines are as tall as the bar is at least as large, so a title
// measured in it is no narrower than the frame draws it in a family as wide.
QFont BarFont(int bar) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  font.setPixelSize(bar);
  font.setPixelSize(std::max(1, bar * bar / std::max(1, QFontMetrics(font).height())));
  return font;
}

}  // namespace

int TitleRoom(const QWidget& window, const QString& title) {
  const QMargins frame = WindowFrame(window);
  const int bar = BarHeight(frame);
  const int width = QFontMetrics(BarFont(bar)).horizontalAdvance(title) + kBarsBesideTitle * bar;
  const QScreen* screen = window.screen();
  if (screen == nullptr) return width;
  return std::min(width, screen->availableGeometry().width() - frame.left() - frame.right());
}

void WidenForTitle(QWidget& window) {
  const int room = TitleRoom(window, window.windowTitle());
  if (window.width() < room) window.resize(room, window.height());
}

}  // namespace zephra::platform
