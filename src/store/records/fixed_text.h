#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text_helpers.h"

namespace zephra::store {

// A fixed-length single-byte text field exactly as stored in a record file.
// The raw bytes are kept so that an unchanged record writes back byte for
// byte; Str() gives the trimmed text that the program works with.
template <std::size_t N>
struct FixedText {
  static constexpr std::size_t kWidth = N;
  std::array<char, N> bytes{};

  // Trimmed of blanks (and the zero bytes of a never-written record) at both ends.
  std::string Str() const { return std::string(platform::TrimmedText(Raw())); }

  std::string_view Raw() const { return std::string_view(bytes.data(), N); }

  // The text at its full width, the zero bytes of a never-written field
  // shown as blanks.
  std::string Padded() const {
    std::string text(Raw());
    for (char& c : text) {
      if (c == '\0') c = ' ';
    }
    return text;
  }

  // Whether the field could have been written by this program: no control
  // bytes (zero bytes stand for a field never written). Random bytes almost
  // always hold some.
  bool Readable() const {
    for (const char c : bytes) {
      const auto byte = static_cast<unsigned char>(c);
      if ((byte > 0 && byte < 0x20) || byte == 0x7F) return false;
    }
    return true;
  }

  // Stores text cut to the width and padded with blanks.
  void Set(std::string_view text) {
    const std::size_t n = text.size() < N ? text.size() : N;
    for (std::size_t i = 0; i < n; ++i) bytes[i] = text[i];
    for (std::size_t i = n; i < N; ++i) bytes[i] = ' ';
  }

  FixedText& operator=(std::string_view text) {
    Set(text);
    return *this;
  }

  bool operator==(const FixedText&) const = default;
};

// A fixed text as it prints in a column: trimmed, then blanks to its width
// (where nothing was written, too).
template <std::size_t N>
std::string Padded(const FixedText<N>& text) {
  return platform::Padded(text.Str(), N);
}

// Bytes of a record whose meaning the program does not use; kept as read.
template <std::size_t N>
using SpareBytes = FixedText<N>;

}  // namespace zephra::store
