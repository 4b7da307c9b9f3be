#pragma once

#include <array>
#include <string_view>

namespace zephra::narration {

// The body part named for an injury code; several codes share a word.
struct InjuryWord {
  int code = 0;
  std::string_view word;
};

extern const std::array<InjuryWord, 55> kInjuryWords;

// The word of a code the list does not name.
inline constexpr std::string_view kUndisclosedInjury = "undisclosed";

}  // namespace zephra::narration
