/*
 * Watches the application's events for a modal window being hidden, then checks from the event
 * loop whether its own window is left in front, and if so runs the callback. It only observes:
 * events go on to their receivers.
 */
#include "shell/windows/modal_close_watch.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace zephra::shell {

ModalCloseWatch::ModalCloseWatch(QWidget* window, std::function<void()> activate)
    : QObject(window), window_(window), activate_(std::move(activate)) {
  qApp->installEventFilter(this);
}

bool ModalCloseWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched != window_ && watched->isWidgetType()) {
    const auto* closed = static_cast<QWidget*>(watched);
    // After the code that showed the modal window has run on: it may still
    // set what the activation shows.
    if (closed->isWindow() && closed->windowModality() != Qt::NonModal) {
      // `this` as context drops the queued call if the watch is destroyed first.
      QTimer::singleShot(0, this, [this] {
        if (WindowComesBack()) activate_();
      });
    }
  }
  return QObject::eventFilter(watched, event);
}

bool ModalCloseWatch::WindowComesBack() const {
  if (!window_->isVisible() || QApplication::activeModalWidget() != nullptr) return false;
  for (const QWidget* shown : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = shown->windowType();
    // Only plain windows and dialogs count; a visible tooltip or popup does not hold the
    // activation back.
    if (shown != window_ && shown->isVisible() && (type == Qt::Window || type == Qt::Dialog)) return false;
  }
  return true;
}

}  // namespace zephra::shell
