#pragma once

#include <array>

namespace zephra::store {

// One player's defence as the fielding values read it: range ratings and real
// fielding counts by position 1..9 (index 0 unused), the era's errors per
// 1000 at-bats and the out-of-position rule for outfielders.
struct FieldingInputs {
  std::array<int, 10> Range{};
  std::array<int, 10> Games{};
  std::array<int, 10> Putouts{};
  std::array<int, 10> Assists{};
  std::array<int, 10> Errors{};
  double EraErrorsPer1000 = 0;
  bool OutfieldersOutOfPosition = false;
  int CurrentPosition = 0;
};

struct FieldingByPosition {
  std::array<int, 10> Value{};
  std::array<double, 10> Pct{};
};

// The fielding value (range allowed) and fielding percentage at each position.
FieldingByPosition ComputeFieldingValues(const FieldingInputs& in);

}  // namespace zephra::store
