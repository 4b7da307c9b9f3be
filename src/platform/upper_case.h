#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace zephra::platform {

// `text` in capitals (single-byte letters as the C library's toupper has them).
inline std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace zephra::platform
