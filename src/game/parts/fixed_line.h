#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text_helpers.h"

namespace zephra::game {

// A text of at most N single-byte characters held in place: play lines,
// scorebook cells and names of the game in progress. Text beyond the
// capacity is cut, so a line never overflows and nothing allocates.
template <std::size_t N>
class FixedLine {
 public:
  static constexpr std::size_t kCapacity = N;

  FixedLine() = default;
  FixedLine(std::string_view text) { Append(text); }

  FixedLine& operator=(std::string_view text) {
    size_ = 0;
    Append(text);
    return *this;
  }
  FixedLine& operator+=(std::string_view text) {
    Append(text);
    return *this;
  }

  void Clear() { size_ = 0; }
  // Fills the rest of the capacity with `pad`.
  void PadToCapacity(char pad) {
    std::fill(chars_.begin() + size_, chars_.end(), pad);
    size_ = static_cast<std::uint16_t>(N);
  }
  bool Empty() const { return size_ == 0; }
  std::size_t Size() const { return size_; }
  std::string_view View() const { return std::string_view(chars_.data(), size_); }

  friend bool operator==(const FixedLine& a, const FixedLine& b) { return a.View() == b.View(); }
  friend bool operator==(const FixedLine& a, std::string_view b) { return a.View() == b; }

 private:
  void Append(std::string_view text) {
    const std::size_t n = std::min(text.size(), N - size_);
    std::copy_n(text.data(), n, chars_.data() + size_);
    size_ = static_cast<std::uint16_t>(size_ + n);
  }

  std::array<char, N> chars_{};
  std::uint16_t size_ = 0;
};

// A record text without its padding, for the game's many names and lines.
using platform::TrimmedText;

}  // namespace zephra::game
