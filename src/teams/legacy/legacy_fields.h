#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A computed count stored into a record field of any width: kept within the
// field's range, never wrapped.
namespace zephra::teams::legacy {

template <class T>
void Store(T& field, long long value) {
  const long long low = std::numeric_limits<T>::min();
  const long long high = std::numeric_limits<T>::max();
  field = static_cast<T>(std::clamp(value, low, high));
}

}  // namespace zephra::teams::legacy
