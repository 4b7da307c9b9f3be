#pragma once

#include <functional>

namespace zephra::platform {

// Turns the program's busy pointer on (true) or off (false): work that
// asks before it starts shows it only between its question and its closing
// message.
using BusyPointer = std::function<void(bool)>;

inline void SetBusy(const BusyPointer& busy, bool on) {
  if (busy) busy(on);
}

}  // namespace zephra::platform
