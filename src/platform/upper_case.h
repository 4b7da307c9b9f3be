#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "platform/text_helpers.h"

namespace zephra::platform {

// `text` in capitals (single-byte letters as the C library's toupper has them).
inline std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// `text` without its leading and trailing blanks, in capitals: the key the
// imports compare names and codes by.
inline std::string TrimmedUpper(std::string_view text) { return UpperCase(Trimmed(text)); }

}  // namespace zephra::platform
