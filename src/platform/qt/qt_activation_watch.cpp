#include "platform/qt/qt_activation_watch.h"

#include <QEvent>
#include <utility>

#include "platform/qt/services/qt_dialogs.h"

namespace zephra::platform {

bool ActivationWatch::Activated(const QEvent& event) {
  if (event.type() == QEvent::WindowDeactivate) toBox_ = BoxOpen();
  if (event.type() != QEvent::WindowActivate) return false;
  return !std::exchange(toBox_, false);
}

}  // namespace zephra::platform
