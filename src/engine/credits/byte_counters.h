#pragma once

#include <cstdint>

namespace zephra::engine {

// A byte counter of the player records is held within its width by its
// writer: above 250 it is set back to 250 before it is raised.
inline void RaiseByte(std::uint8_t& counter) {
  if (counter > 250) counter = 250;
  ++counter;
}

// A byte counter that stops at 255.
inline void RaiseByteTo255(std::uint8_t& counter) {
  if (counter < 255) ++counter;
}

// A credit taken back lowers a count only while it is above 0.
template <class Counter>
void LowerAboveZero(Counter& counter) {
  if (counter > 0) --counter;
}

}  // namespace zephra::engine
