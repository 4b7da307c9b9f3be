/*
 * Checks the weights given to batting events in each season: measured rows, values on the line
 * between them, the last row carried forward and the defaults before 1900. SetWARValues() fills a
 * table shared by the whole program, and until it has run SeasonWeights() gives the defaults. The
 * fixture therefore empties the table before and after each test.
 */
#include "ratings/value/run_weights.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ratings/state.h"

namespace zephra::ratings {
namespace {

class RunWeightsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRatingsState(); }
  void TearDown() override { ResetRatingsState(); }
};

void ExpectWeights(const EventWeights& got, const EventWeights& want, int season) {
  EXPECT_DOUBLE_EQ(got.Walk, want.Walk) << season;
  EXPECT_DOUBLE_EQ(got.HitByPitch, want.HitByPitch) << season;
  EXPECT_DOUBLE_EQ(got.Single, want.Single) << season;
  EXPECT_DOUBLE_EQ(got.Double, want.Double) << season;
  EXPECT_DOUBLE_EQ(got.Triple, want.Triple) << season;
  EXPECT_DOUBLE_EQ(got.HomeRun, want.HomeRun) << season;
}

TEST_F(RunWeightsTest, MeasuredSeasonsHoldTheirRowsAndLaterSeasonsThe2023Row) {
  SetWARValues();
  const EventWeights latest{0.696, 0.726, 0.883, 1.244, 1.569, 2.004};
  const struct {
    int season;
    EventWeights weights;
  } cases[] = {
      {1900, {0.765, 0.796, 0.959, 1.336, 1.674, 2.095}}, {1901, {0.751, 0.783, 0.950, 1.337, 1.685, 2.132}},
      {1968, {0.681, 0.718, 0.908, 1.346, 1.740, 2.337}}, {2003, {0.706, 0.736, 0.891, 1.249, 1.572, 2.000}},
      {2023, latest}, {2050, latest}, {2100, latest},
  };
  for (const auto& c : cases) ExpectWeights(SeasonWeights(c.season), c.weights, c.season);
  EXPECT_EQ(RunWeights().SeasonRunWeights(kHomeRunWeight, 2003), 2.0);
}

TEST_F(RunWeightsTest, SeasonsBetweenMeasuredOnesLieOnTheLineToThreeDecimals) {
  SetWARValues();
  // 1910 lies 9/19 of the way from 1901 to 1920; 2001 a third from 2000 to 2003.
  EXPECT_DOUBLE_EQ(SeasonWeights(1910).Walk, 0.746);
  EXPECT_DOUBLE_EQ(SeasonWeights(1910).HomeRun, 2.172);
  EXPECT_DOUBLE_EQ(SeasonWeights(2001).HomeRun, 1.965);
  for (int season = 1900; season <= 2100; ++season) {
    // Rounding again to three decimals must change nothing, which holds only if the values between
    // measured seasons were rounded when stored. The lower bound of 1.5 would catch a season left
    // at zero.
    const double w = RunWeights().SeasonRunWeights(kTripleWeight, season);
    EXPECT_DOUBLE_EQ(w, std::round(w * 1000) / 1000) << season;
    EXPECT_GT(w, 1.5) << season;
  }
}

TEST_F(RunWeightsTest, SeasonsBefore1900AndAnUnfilledTableGiveTheDefaults) {
  // This check must come before SetWARValues(): 2003 has a measured row, but the table is still
  // empty after the fixture's reset.
  ExpectWeights(SeasonWeights(2003), kDefaultEventWeights, 2003);
  SetWARValues();
  ExpectWeights(SeasonWeights(1899), kDefaultEventWeights, 1899);
  ExpectWeights(SeasonWeights(1880), kDefaultEventWeights, 1880);
  ExpectWeights(SeasonWeights(1850), kDefaultEventWeights, 1850);
  // The table itself holds zero for 1899; it is SeasonWeights() that supplies the defaults. Code
  // that reads the table directly does not get them.
  EXPECT_EQ(RunWeights().SeasonRunWeights(kWalkWeight, 1899), 0.0);
}

}  // namespace
}  // namespace zephra::ratings
