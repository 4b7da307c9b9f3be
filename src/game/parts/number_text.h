#pragma once

#include <charconv>
#include <cstddef>
#include <string_view>

namespace zephra::game {

// A whole number written as text, trimmed (no leading blank), held in place.
class NumberText {
 public:
  explicit NumberText(long long value) {
    size_ = static_cast<std::size_t>(std::to_chars(chars_, chars_ + sizeof chars_, value).ptr - chars_);
  }
  std::string_view View() const { return std::string_view(chars_, size_); }

 private:
  char chars_[24];
  std::size_t size_ = 0;
};

}  // namespace zephra::game
