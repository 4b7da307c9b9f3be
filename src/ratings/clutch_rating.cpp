/*
 * Rates a pitcher 0 to 10 by comparing the runs his opponents' batting lines should produce with
 * his earned-run average. DerivedClutchPitching gathers the inputs from the player, ClutchRating
 * forms the ratio and ClutchBand grades it. Saves are applied last, so they can give a rating even
 * when the average is 0.
 */
#include "ratings/clutch_rating.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zephra::ratings {

namespace {

// The least ratio of ratings 9 down to 1; above the first bound is 10.
constexpr double kTopBound = 1.25;
// The order must stay descending, since ClutchBand starts at 9 and loses one point for each bound
// missed.
constexpr std::array<double, 9> kLeastRatio{1.2, 1.15, 1.1, 1.05, 0.95, 0.9, 0.85, 0.8, 0.01};

// The fewest saves of each closer's value, from the top.
struct SavesStep {
  int Saves;
  std::uint8_t Rating;
};
// The highest step comes first because BySaves stops at the first one reached.
constexpr std::array<SavesStep, 3> kSavesSteps{{{41, 7}, {31, 6}, {21, 5}}};

std::uint8_t BySaves(std::uint8_t rating, int saves, ClutchSaves rule) {
  if (rule == ClutchSaves::Ignored) return rating;
  for (const SavesStep& step : kSavesSteps) {
    if (saves < step.Saves) continue;
    if (rule == ClutchSaves::RaiseToAtLeast) return std::max(rating, step.Rating);
    return rating < 7 ? step.Rating : rating;
  }
  return rating;
}

}  // namespace

std::uint8_t ClutchBand(double ratio) {
  if (ratio > kTopBound) return 10;
  std::uint8_t rating = 9;
  for (const double least : kLeastRatio) {
    if (ratio >= least) return rating;
    --rating;
  }
  return 0;
}

std::uint8_t ClutchRating(const store::BattingCounts& c, double earnedRunAverage, int saves, ClutchSaves rule) {
  std::uint8_t rating = 0;
  if (earnedRunAverage != 0) {
    const double chances = std::max(1, c.AB + c.BB + c.HBP + c.SH + c.SF);
    const double totalBases = store::TotalBases(c);
    const double runs = (c.H + c.BB + c.HBP) * (totalBases + 0.26 * (c.BB + c.HBP) + 0.52 * (c.SH + c.SF)) / chances;
    // Outs are at-bats less hits, and 26 make a game, never fewer than one game. With 208 outs,
    // 38.4 runs give 38.4 / 8 / 1.2 = 4.0; against an average of 3.5 the ratio is about 1.06,
    // rated 6.
    const double perGame = runs / std::max(1.0, (c.AB - c.H) / 26.0) / 1.2;
    rating = ClutchBand(perGame / 1.075 / earnedRunAverage);
  }
  return BySaves(rating, saves, rule);
}

std::uint8_t DerivedClutchPitching(const store::PlayerRecord& p) {
  const store::PitchingStatLine& pitching = p.Pitching[1];
  double era = 0;
  // Without an out the average stays 0, which also avoids dividing by zero. 7 earned runs in 61
  // outs give 3.10.
  if (pitching.Outs >= 1) era = std::round(pitching.ER * 9.0 / (pitching.Outs / 3.0) * 100) / 100;
  const store::BattingCounts against = store::CountsOf(p.Against(1, 1)) + store::CountsOf(p.Against(1, 2));
  return ClutchRating(against, era, pitching.Sv, ClutchSaves::RaiseToAtLeast);
}

}  // namespace zephra::ratings
