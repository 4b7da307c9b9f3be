/*
 * Checks the fixed shares that divide season totals into two parts, first for batters by letter
 * and at-bats per game, then for a pitcher whose batters faced are known.
 */
#include <gtest/gtest.h>

#include "tools/data/seasons/split_division.h"

namespace zephra::tools::data {
namespace {

TEST(SplitDivisionTest, BatterSharesFollowHisLetterAndAtBatsPerGame) {
  struct Case {
    const char* bats;
    double rate;
    double a, b;
  };
  // The lower end of a band belongs to it: for "L", 3.5 gives 0.245 but 3.49 gives 0.24. An empty
  // letter is treated like "S".
  const Case cases[] = {
      {"L", 3.5, 0.245, 0.232}, {"L", 3.49, 0.24, 0.227}, {"L", 3.0, 0.24, 0.227}, {"L", 2.99, 0.23, 0.212},
      {"L", 2.0, 0.23, 0.212},  {"L", 1.99, 0.22, 0.202}, {"L", 0, 0.22, 0.202},   {"R", 4.2, 0.315, 0.328},
      {"R", 3.2, 0.31, 0.323},  {"R", 2.5, 0.32, 0.338},  {"R", 1.0, 0.33, 0.348},  {"S", 3.2, 0.26, 0.264},
      {"", 3.2, 0.26, 0.264},
  };
  for (const Case& c : cases) {
    const LeftShares shares = BatterLeftShares(c.bats, c.rate);
    // The comparison is exact, so the shares must be returned as these constants.
    EXPECT_EQ(shares.A, c.a) << c.bats << " " << c.rate;
    EXPECT_EQ(shares.B, c.b) << c.bats << " " << c.rate;
  }
}

TEST(SplitDivisionTest, APitcherWithBattersFacedHasHisAtBatsFromThemAndIntentionalWalksStayWhole) {
  store::PlayerRecord p;
  p.Throws.Set("R");
  p.Pitching[1].BF = 500;
  p.SeasonAgainst = {.H = 100, .BB = 40, .K = 60, .IBB = 5, .HBP = 4, .SH = 6, .SF = 3};
  // 0.40 x 447 = 178.8 is cut to 178, and the second part gets the other 269.
  DividePitcherTotals(p);
  EXPECT_EQ(p.SeasonAgainst.AB, 447);  // 500 - 6 - 3 - 4 - 40
  EXPECT_EQ(p.Against(1, 1).AB, 178);  // 0.40
  EXPECT_EQ(p.Against(1, 2).AB, 269);
  EXPECT_EQ(p.Against(1, 1).H, 41);    // 0.41
  EXPECT_EQ(p.Against(1, 1).K, 24);
  EXPECT_EQ(p.Against(1, 1).IBB, 0);
  EXPECT_EQ(p.Against(1, 2).IBB, 0);
}

}  // namespace
}  // namespace zephra::tools::data
