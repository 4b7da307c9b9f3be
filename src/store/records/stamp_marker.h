#pragma once

namespace zephra::store {

// True once per record: stores the stamp's value when the marker does not
// hold it yet, so the caller gives the stamp's group of fields their
// defaults or their current form.
template <class T>
bool StampOnce(T& marker, int value) {
  if (marker == value) return false;
  marker = static_cast<T>(value);
  return true;
}

}  // namespace zephra::store
