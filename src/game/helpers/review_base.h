#pragma once

#include <string_view>

// The base of a reviewed play at a base, as the review's lines name it:
// the base the runner was played at (2, 3 or 4 for home), which is also the
// last digit of its review code.
namespace zephra::game {

constexpr std::string_view ReviewBaseName(int base) {
  if (base == 3) return "3rd";
  if (base == 4) return "home";
  return "2nd";
}

constexpr std::string_view ReviewBaseNameOfCode(std::string_view code) {
  return ReviewBaseName(code.empty() ? 2 : code.back() - '0');
}

}  // namespace zephra::game
