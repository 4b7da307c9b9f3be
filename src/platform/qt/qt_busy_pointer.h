#pragma once

#include <QApplication>

#include "platform/busy_pointer.h"

namespace zephra::platform {

// The program's busy pointer, set once however often it is turned on and
// taken away when turned off or when this ends.
class ShownBusyPointer {
 public:
  ShownBusyPointer() = default;
  ShownBusyPointer(const ShownBusyPointer&) = delete;
  ShownBusyPointer& operator=(const ShownBusyPointer&) = delete;
  ~ShownBusyPointer() { Set(false); }

  void Set(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  }
  BusyPointer Switch() {
    return [this](bool on) { Set(on); };
  }

 private:
  bool on_ = false;
};

}  // namespace zephra::platform
