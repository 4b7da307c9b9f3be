#pragma once

#include <array>

// What each field position weighs in the player valuation, by position
// 1..9 and 10 for a player who mostly did not field.
namespace zephra::ratings {

struct PositionWeights {
  double Range = 0;        // share of the range rating in his fielding quality
  double SureHandsPar = 0; // par fielding percentage
  double Fielding = 0;     // weight of his fielding quality in his value
  double RunsPer162 = 0;   // positional adjustment of a batter, runs per 162 games
  double SalaryFactor = 1; // of the runs-created salary estimate
};

inline constexpr std::array<PositionWeights, 11> kPositionWeights{{
    {},
    {0.2, 0.961, 0.03, 0.0, 1.0},
    {1.0, 0.991, 0.15, 12.5, 1.06},
    {0.3, 0.992, 0.06, -12.5, 1.0},
    {0.8, 0.981, 0.14, 2.5, 1.05},
    {0.7, 0.948, 0.12, 2.5, 1.0},
    {1.0, 0.971, 0.20, 7.5, 1.07},
    {0.4, 0.981, 0.09, -7.5, 0.95},
    {0.6, 0.986, 0.12, 2.5, 1.04},
    {0.4, 0.981, 0.09, -7.5, 0.95},
    {0.0, 0.0, 0.0, -17.5, 0.85},
}};

inline const PositionWeights& WeightsAt(int position) {
  return kPositionWeights[static_cast<std::size_t>(position)];
}

}  // namespace zephra::ratings
