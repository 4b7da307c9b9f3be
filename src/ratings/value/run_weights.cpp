/*
 * Supplies the run value of each batting event for a season. SetWARValues fills the shared table
 * once from a few measured rows, and SeasonWeights reads it back by season. Until the table is
 * filled, or after the ratings are reset, lookups fall back to the default weights.
 */
#include "ratings/value/run_weights.h"

#include <array>
#include <cmath>

#include "ratings/state.h"

namespace zephra::ratings {

namespace {

struct WeightRow {
  int Season;
  EventWeights Weights;
};

// Seasons whose weights were measured; the seasons between two of them lie
// on the straight line joining their rows. From the last one on, its row
// holds.
constexpr std::array<WeightRow, 9> kMeasuredRows{{
    {1900, {0.765, 0.796, 0.959, 1.336, 1.674, 2.095}},
    {1901, {0.751, 0.783, 0.950, 1.337, 1.685, 2.132}},
    {1920, {0.741, 0.774, 0.949, 1.353, 1.717, 2.217}},
    {1950, {0.740, 0.771, 0.930, 1.297, 1.628, 2.060}},
    {1968, {0.681, 0.718, 0.908, 1.346, 1.740, 2.337}},
    {2000, {0.722, 0.751, 0.900, 1.244, 1.554, 1.947}},
    {2003, {0.706, 0.736, 0.891, 1.249, 1.572, 2.000}},
    {2020, {0.699, 0.728, 0.883, 1.238, 1.558, 1.979}},
    {2023, {0.696, 0.726, 0.883, 1.244, 1.569, 2.004}},
}};

// The order must follow RunWeightColumn from kWalkWeight on, because SetWARValues uses the column
// number to index this array.
std::array<double, 6> Columns(const EventWeights& w) {
  return {w.Walk, w.HitByPitch, w.Single, w.Double, w.Triple, w.HomeRun};
}

// The weights are kept to three decimals, as they were measured.
double ThreeDecimals(double value) { return std::round(value * 1000.0) / 1000.0; }

// Expects a season from 1900 on; an earlier one would be extended backwards along the first line.
// The early return for the last row guarantees that the search below stops inside the table.
std::array<double, 6> RowOf(int season) {
  if (season >= kMeasuredRows.back().Season) return Columns(kMeasuredRows.back().Weights);
  std::size_t upper = 1;
  while (kMeasuredRows[upper].Season < season) ++upper;
  const WeightRow& before = kMeasuredRows[upper - 1];
  const WeightRow& after = kMeasuredRows[upper];
  // The cast avoids integer division. For 1910 the share between 1901 and 1920 is 9 / 19, so the
  // walk weight is 0.751 - 0.010 * 0.474, kept as 0.746. A measured season gets a share of 1, or 0
  // for 1900, and so its own row.
  const double share = static_cast<double>(season - before.Season) / (after.Season - before.Season);
  const std::array<double, 6> from = Columns(before.Weights);
  const std::array<double, 6> to = Columns(after.Weights);
  std::array<double, 6> row{};
  for (std::size_t c = 0; c < row.size(); ++c) row[c] = ThreeDecimals(from[c] + (to[c] - from[c]) * share);
  return row;
}

}  // namespace

void SetWARValues() {
  auto& table = RunWeights().SeasonRunWeights;
  // Seasons before the first measured row are not written and keep their zeros, which
  // SeasonWeights takes as a sign to use the defaults.
  for (int season = kLastWeightSeason; season >= kMeasuredRows.front().Season; --season) {
    const std::array<double, 6> row = RowOf(season);
    for (int column = kWalkWeight; column <= kHomeRunWeight; ++column) {
      table(column, season) = row[static_cast<std::size_t>(column - kWalkWeight)];
    }
  }
}

EventWeights SeasonWeights(int season) {
  const auto& table = RunWeights().SeasonRunWeights;
  // Testing the walk weight is enough, since the six weights of a season are filled together.
  // Contains comes first so that a season outside the table is not read.
  if (!table.Contains(kWalkWeight, season) || table(kWalkWeight, season) <= 0) return kDefaultEventWeights;
  return {table(kWalkWeight, season),   table(kHitByPitchWeight, season), table(kSingleWeight, season),
          table(kDoubleWeight, season), table(kTripleWeight, season),     table(kHomeRunWeight, season)};
}

}  // namespace zephra::ratings
