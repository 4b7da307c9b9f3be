#include "platform/qt/qt_screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zephra::platform {

QSize SizeWithin(QSize own, QSize available) {
  if (available.isEmpty()) return own;
  return own.boundedTo(available);
}

void ResizeWithinScreen(QWidget& window, QSize own) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  window.resize(SizeWithin(own, screen != nullptr ? screen->availableSize() : QSize()));
}

}  // namespace zephra::platform
