#include "platform/qt/qt_activation_watch.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "platform/qt/services/qt_dialogs.h"

namespace zephra::platform {

namespace {

// How long a window manager may take to hand the keyboard back.
constexpr int kReturnMilliseconds = 1000;

}  // namespace

bool ActivationWatch::Activated(const QEvent& event, bool underWay) {
  // Every box and modal window blocks the window as it opens over it.
  if (event.type() == QEvent::WindowBlocked) overByBox_ = underWay && BoxOpen();
  if (event.type() == QEvent::WindowBlocked || event.type() == QEvent::WindowDeactivate) actedOn_ = false;
  if (event.type() == QEvent::WindowBlocked || event.type() == QEvent::WindowUnblocked) {
    blocked_ = event.type() == QEvent::WindowBlocked;
  }
  if (event.type() != QEvent::WindowActivate) return false;
  // A window under a modal one cannot be worked in: an activation it is
  // handed then (a box shown as that window opened gives the keyboard back)
  // is none.
  if (blocked_) return false;
  const bool returnFromBox = std::exchange(overByBox_, false) && underWay;
  return !(std::exchange(actedOn_, false) || returnFromBox);
}

void ActivationWatch::ReturnTo(QWidget& window, const std::function<void()>& activate) {
  if (!window.isVisible()) {
    activate();
    return;
  }
  actedOn_ = true;
  window.raise();
  window.activateWindow();
  // Wakes the wait below while no event comes.
  QTimer tick;
  tick.start(10);
  const QDeadlineTimer deadline(kReturnMilliseconds);
  while (!window.isActiveWindow() && !deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  activate();
}

}  // namespace zephra::platform
