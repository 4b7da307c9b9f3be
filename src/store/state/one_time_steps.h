#pragma once

// One-time steps of a load: each is marked done by a stamp in a record.
namespace zephra::store {

// When `stamp` does not hold `value` it is set and `work` runs. True when
// the step ran: the caller then makes the step's writes.
template <class T, class Work>
bool StampOnce(T& stamp, int value, Work&& work) {
  if (stamp == value) return false;
  stamp = static_cast<T>(value);
  work();
  return true;
}

}  // namespace zephra::store
