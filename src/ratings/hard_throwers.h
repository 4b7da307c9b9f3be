#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// Pitchers known to throw harder than their statistics tell, with the
// speed of their fastball in miles per hour.
namespace zephra::ratings {

inline constexpr std::size_t kHardThrowerCount = 105;
// Two 15-character names and the comma between them.
inline constexpr std::size_t kMaxKeyLength = 31;

struct HardThrower {
  std::string_view Key;  // "LAST,FIRST": trimmed names in capitals
  int Speed = 0;
};

std::span<const HardThrower> HardThrowers();

// The listed speed of the pitcher with these names, or 0 when he is not
// listed. Season, team and league do not matter.
int HardThrowerSpeed(std::string_view lastName, std::string_view firstName);

}  // namespace zephra::ratings
