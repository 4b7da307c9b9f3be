#pragma once

#include <cstdint>

#include "engine/credits/byte_counters.h"

// A counter a review changes: raised by one (`delta` above 0) as its credit
// raises it, or taken back by one while above 0.
namespace zephra::engine {

template <class Counter>
void ShiftCount(Counter& counter, int delta) {
  if (delta > 0) {
    ++counter;
  } else {
    LowerAboveZero(counter);
  }
}

// A byte counter stops at 255.
inline void ShiftByte(std::uint8_t& counter, int delta) {
  if (delta > 0) {
    RaiseByteTo255(counter);
  } else {
    LowerAboveZero(counter);
  }
}

// Byte counters through `ShiftCount` take the byte's rule as well.
inline void ShiftCount(std::uint8_t& counter, int delta) { ShiftByte(counter, delta); }

}  // namespace zephra::engine
