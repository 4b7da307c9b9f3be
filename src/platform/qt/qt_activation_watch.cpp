#include "platform/qt/qt_activation_watch.h"

#include <QEvent>
#include <utility>

#include "platform/qt/services/qt_dialogs.h"

namespace zephra::platform {

bool ActivationWatch::Activated(const QEvent& event) {
  // Every box and modal window blocks the window as it opens over it.
  if (event.type() == QEvent::WindowBlocked) overByBox_ = BoxOpen();
  if (event.type() != QEvent::WindowActivate) return false;
  return !std::exchange(overByBox_, false);
}

}  // namespace zephra::platform
