#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

namespace zephra::game {

inline constexpr int kPlayLineCapacity = 100;

// A table by play line 1..kPlayLineCapacity, with Columns values a line
// (line varying fastest). It knows the last line reached through writable
// access, and every line after it holds blank values, so that copying or
// blanking the table, done for every pitch, moves only the lines in use.
template <class T, int Columns>
class PlayLineTable {
 public:
  static constexpr int kLo = 1;
  static constexpr int kHi = kPlayLineCapacity;

  static constexpr bool Contains(int line) { return line >= kLo && line <= kHi; }

  PlayLineTable() = default;
  PlayLineTable(const PlayLineTable&) = default;
  PlayLineTable& operator=(const PlayLineTable& other) {
    const int lines = std::max(used_, other.used_);
    for (int column = 0; column < Columns; ++column) {
      const std::size_t first = static_cast<std::size_t>(column) * kHi;
      std::copy_n(other.items_.begin() + first, lines, items_.begin() + first);
    }
    used_ = other.used_;
    return *this;
  }

  bool operator==(const PlayLineTable& other) const {
    const int lines = std::max(used_, other.used_);
    for (int column = 0; column < Columns; ++column) {
      const std::size_t first = static_cast<std::size_t>(column) * kHi;
      if (!std::equal(items_.begin() + first, items_.begin() + first + lines, other.items_.begin() + first)) {
        return false;
      }
    }
    return true;
  }

  const T& operator[](int line) const
    requires(Columns == 1)
  {
    return items_[Offset(line, 1)];
  }
  T& operator[](int line)
    requires(Columns == 1)
  {
    return Reach(line, 1);
  }
  const T& operator()(int line, int column) const { return items_[Offset(line, column)]; }
  T& operator()(int line, int column) { return Reach(line, column); }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  auto begin() {
    used_ = kHi;
    return items_.begin();
  }
  auto end() {
    used_ = kHi;
    return items_.end();
  }

 private:
  static std::size_t Offset(int line, int column) {
    if (!Contains(line) || column < 1 || column > Columns) throw std::out_of_range("index outside table");
    return static_cast<std::size_t>(line - 1) + static_cast<std::size_t>(column - 1) * kHi;
  }

  T& Reach(int line, int column) {
    const std::size_t at = Offset(line, column);
    used_ = std::max(used_, line);
    return items_[at];
  }

  std::array<T, static_cast<std::size_t>(kHi) * Columns> items_{};
  int used_ = 0;
};

}  // namespace zephra::game
