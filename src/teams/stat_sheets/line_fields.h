#pragma once

#include <limits>
#include <type_traits>

// One whole-number field of a statistics line, read and written as an int,
// so a table of columns can name fields of different widths.
namespace zephra::teams {

template <class Line>
struct LineField {
  int (*Get)(const Line&) = nullptr;
  void (*Set)(Line&, int) = nullptr;
  int Max = 0;  // the largest count the field holds
};

template <class Line, auto Member>
constexpr LineField<Line> FieldOf() {
  using Value = std::remove_cvref_t<decltype(std::declval<Line&>().*Member)>;
  return {[](const Line& line) { return static_cast<int>(line.*Member); },
          [](Line& line, int value) { line.*Member = static_cast<Value>(value); },
          static_cast<int>(std::numeric_limits<Value>::max())};
}

}  // namespace zephra::teams
