#pragma once

#include <cstddef>
#include <string>

namespace zephra::test {

// A box file less its bullpen statuses: the screen's bullpen list resets
// them whenever it is drawn, which a game shown to no screen never does.
inline std::string BoxWithoutBullpenStatus(std::string box) {
  constexpr std::size_t kBullpenStatusAt = 29022;
  constexpr std::size_t kBullpenStatusBytes = 200;
  if (box.size() >= kBullpenStatusAt + kBullpenStatusBytes)
    box.replace(kBullpenStatusAt, kBullpenStatusBytes, kBullpenStatusBytes, '\0');
  return box;
}

}  // namespace zephra::test
