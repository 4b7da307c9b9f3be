#pragma once

#include <concepts>
#include <limits>

namespace zephra::postgame {

// Stores value into a counter only when it fits the counter's type: a
// count that would not fit leaves the counter as it was.
template <std::integral T>
void StoreIfFits(T& counter, long value) {
  if (value < static_cast<long>(std::numeric_limits<T>::min())) return;
  if (value > static_cast<long>(std::numeric_limits<T>::max())) return;
  counter = static_cast<T>(value);
}

template <std::integral T>
void AddIfFits(T& counter, long value) {
  StoreIfFits(counter, static_cast<long>(counter) + value);
}

}  // namespace zephra::postgame
