/*
 * Checks the runs-created rate against a worked season line and its edge cases, then the short
 * text in which such a rate is shown.
 */
#include <gtest/gtest.h>

#include "store/run_rate_formula.h"

namespace zephra::store {
namespace {

TEST(RunRateFormulaTest, RunsCreatedPerGameOfOuts) {
  RunPassCounts c;
  c.AB = 500;
  c.H = 150;
  c.Doubles = 30;
  c.Triples = 5;
  c.HR = 20;
  c.BB = 60;
  c.IBB = 5;
  c.K = 100;
  c.HBP = 5;
  c.SH = 2;
  c.SF = 4;
  c.SB = 10;
  c.CS = 5;
  c.GIDP = 10;
  EXPECT_NEAR(RunsCreatedRate(c), 6.688171, 1e-6);

  // Empty counts must give exactly 0; a division by zero outs giving NaN would fail this
  // comparison.
  EXPECT_EQ(RunsCreatedRate(RunPassCounts{}), 0);
  RunPassCounts strikeouts;
  strikeouts.AB = 10;
  strikeouts.K = 3;
  EXPECT_LT(RunsCreatedRate(strikeouts), 0);
}

TEST(RunRateFormulaTest, Texts) {
  struct Case {
    double rate;
    const char* text;
  };
  // Texts are cut to four characters, rounding first: 9.96 becomes "10" and 123.45 becomes "123.".
  // Negative rates give no text.
  const Case cases[] = {
      {12.3, "12.3"}, {10.0, "10"},  {123.45, "123."}, {5.4, "5.4 "}, {5.0, "5 "},  {0.5, ".5 "},
      {0, " 0.0"},    {-0.01, ""},   {9.96, "10"},     {5.44, "5.4 "}, {0.04, " 0.0"}, {6.688171, "6.7 "},
      {12.34, "12.3"}, {5.45, "5.5 "}, {-0.1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RunRateText(c.rate), c.text) << c.rate;
}

}  // namespace
}  // namespace zephra::store
