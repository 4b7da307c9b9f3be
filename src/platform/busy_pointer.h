#pragma once

#include <functional>

namespace zephra::teams {

// Turns the window's busy pointer on (true) or off (false): a tool that
// asks before its work shows it only between its question and its closing
// message.
using BusyPointer = std::function<void(bool)>;

inline void SetBusy(const BusyPointer& busy, bool on) {
  if (busy) busy(on);
}

}  // namespace zephra::teams
