/*
 * Checks the clutch rating from 0 to 10 at three levels: the band for a plain ratio, the rating
 * from batting counts, run average and saves, and the rating derived from a whole player record.
 * The ratio sets expected runs against the actual run average, so a higher ratio means a better
 * rating.
 */
#include "ratings/clutch_rating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zephra::ratings {
namespace {

TEST(ClutchRatingTest, EachBoundBelongsToTheBandBelowTenAndAboveZero) {
  struct Case {
    double ratio;
    int rating;
  };
  // The next double above 1.25. The bound itself still rates 9, whereas the lower bounds from 1.2
  // down to 0.01 belong to the band above them. NaN ends up at 0.
  const double justAbove = std::nextafter(1.25, 2.0);
  const Case cases[] = {
      {2.0, 10},  {justAbove, 10}, {1.25, 9}, {1.2, 9},  {std::nextafter(1.2, 0.0), 8},
      {1.15, 8},  {1.1, 7},        {1.05, 6}, {std::nextafter(1.05, 0.0), 5},
      {0.95, 5},  {0.9, 4},        {0.86, 3}, {0.85, 3}, {std::nextafter(0.85, 0.0), 2},
      {0.8, 2},   {0.5, 1},        {0.01, 1}, {std::nextafter(0.01, 0.0), 0},
      {0.0, 0},   {-1.0, 0},       {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ClutchBand(c.ratio), c.rating) << c.ratio;
}

TEST(ClutchRatingTest, SavesRaiseOrReplaceARatingBelowSevenByTheRule) {
  // 170 singles in 430 at-bats: 5.60 runs per 26 outs. Run averages of 4.87,
  // 5.99 and 4.45 give ratios of 1.07, 0.87 and 1.17: ratings 6, 3 and 8.
  store::BattingCounts against;
  // 430 at-bats less 170 hits leave 260 outs, ten times 26.
  against.AB = 430;
  against.H = 170;
  struct Case {
    double era;
    int saves;
    ClutchSaves rule;
    int rating;
  };
  // By these rows 20 saves count for nothing, 21 and 25 are worth 5, 35 is worth 6, and 41 and 45
  // are worth 7. Replacing can lower a rating, as 25 saves turn 6 into 5, but a rating of 8 is
  // left alone. A run average of 0 rates 0 until saves lift it.
  const Case cases[] = {
      {4.87, 25, ClutchSaves::Ignored, 6},
      {4.87, 25, ClutchSaves::RaiseToAtLeast, 6},
      {4.87, 25, ClutchSaves::ReplaceBelowSeven, 5},
      {4.87, 41, ClutchSaves::ReplaceBelowSeven, 7},
      {5.99, 20, ClutchSaves::ReplaceBelowSeven, 3},
      {5.99, 21, ClutchSaves::RaiseToAtLeast, 5},
      {5.99, 35, ClutchSaves::RaiseToAtLeast, 6},
      {5.99, 35, ClutchSaves::ReplaceBelowSeven, 6},
      {5.99, 45, ClutchSaves::Ignored, 3},
      {4.45, 45, ClutchSaves::RaiseToAtLeast, 8},
      {4.45, 45, ClutchSaves::ReplaceBelowSeven, 8},
      {0.0, 45, ClutchSaves::ReplaceBelowSeven, 7},
      {0.0, 45, ClutchSaves::RaiseToAtLeast, 7},
      {0.0, 45, ClutchSaves::Ignored, 0},
      {0.0, 20, ClutchSaves::ReplaceBelowSeven, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClutchRating(against, c.era, c.saves, c.rule), c.rating)
        << c.era << " " << c.saves << " " << static_cast<int>(c.rule);
  }
  EXPECT_EQ(ClutchRating(store::BattingCounts{}, 3.5, 0, ClutchSaves::Ignored), 0) << "no batter faced";
}

TEST(ClutchRatingTest, TheTeamLoadsRuleReadsStatSetOneAndRaisesTheFloor) {
  store::PlayerRecord p;
  p.Pitching[1].Outs = 270;
  p.Pitching[1].ER = 40;  // 4.00
  // The two rows add up to 430 at-bats and 170 hits, the same totals as in the test above.
  p.Against(1, 1).AB = 215;
  p.Against(1, 1).H = 85;
  p.Against(1, 2).AB = 215;
  p.Against(1, 2).H = 85;
  EXPECT_EQ(DerivedClutchPitching(p), 10) << "5.60 / 1.075 / 4.00 = 1.30";
  p.Pitching[1].ER = 52;  // 5.20: 1.002
  EXPECT_EQ(DerivedClutchPitching(p), 5);
  p.Pitching[2].Sv = 45;
  EXPECT_EQ(DerivedClutchPitching(p), 5) << "another stat set's saves";
  p.Pitching[1].Sv = 35;
  EXPECT_EQ(DerivedClutchPitching(p), 6);
  p.Pitching[1].Outs = 0;
  EXPECT_EQ(DerivedClutchPitching(p), 6) << "no out: no run average, the saves alone";
}

}  // namespace
}  // namespace zephra::ratings
