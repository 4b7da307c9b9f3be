#pragma once

#include <array>
#include <stdexcept>

namespace zephra::store {

// An array indexed Lo..Hi, as record layouts and program tables declare them.
// Every access is range-checked: an index read from a file never reaches
// outside the table.
template <class T, int Lo, int Hi>
struct Array1 {
  static_assert(Hi >= Lo);
  static constexpr int kLo = Lo;
  static constexpr int kHi = Hi;
  static constexpr int kSize = Hi - Lo + 1;
  std::array<T, kSize> items{};

  static constexpr bool Contains(int i) { return i >= Lo && i <= Hi; }

  T& operator[](int i) { return items[Offset(i)]; }
  const T& operator[](int i) const { return items[Offset(i)]; }

  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

  bool operator==(const Array1&) const = default;

 private:
  static std::size_t Offset(int i) {
    if (!Contains(i)) throw std::out_of_range("index outside table");
    return static_cast<std::size_t>(i - Lo);
  }
};

// A two-index array stored with the first index varying fastest, the order
// in which record files lay them out: (i, j) is element (i - Lo1) + (j - Lo2) * rows.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
struct Array2 {
  static_assert(Hi1 >= Lo1 && Hi2 >= Lo2);
  static constexpr int kRows = Hi1 - Lo1 + 1;
  static constexpr int kCols = Hi2 - Lo2 + 1;
  std::array<T, kRows * kCols> items{};

  static constexpr bool Contains(int i, int j) {
    return i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2;
  }

  T& operator()(int i, int j) { return items[Offset(i, j)]; }
  const T& operator()(int i, int j) const { return items[Offset(i, j)]; }

  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

  bool operator==(const Array2&) const = default;

 private:
  static std::size_t Offset(int i, int j) {
    if (!Contains(i, j)) throw std::out_of_range("index outside table");
    return static_cast<std::size_t>((i - Lo1) + (j - Lo2) * kRows);
  }
};

}  // namespace zephra::store
