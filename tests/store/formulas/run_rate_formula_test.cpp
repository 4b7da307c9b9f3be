/*
 * Turns a batting line into runs created per game of outs, then checks how such a rate is written
 * in a narrow text column.
 */
#include <gtest/gtest.h>

#include "store/formulas/run_rate_formula.h"
#include "store/formulas/runs_created.h"

namespace zephra::store {
namespace {

TEST(RunRateFormulaTest, RunsCreatedPerGameOfOuts) {
  BattingCounts line;
  line.AB = 500;
  line.H = 150;
  line.Doubles = 30;
  line.Triples = 5;
  line.HR = 20;
  line.BB = 60;
  line.IBB = 5;
  line.K = 100;
  line.HBP = 5;
  line.SH = 2;
  line.SF = 4;
  const RunsCreatedCounts c = RunCountsOf(line, 10, 5, 10);
  // Intentional walks don't count: 60 - 5 = 55.
  EXPECT_EQ(c.Walks, 55);
  EXPECT_NEAR(RunsCreated(c) / GamesOfOuts(c, 26), 6.688171, 1e-6);

  // An empty line has no outs, yet the rate is 0, because the divisor never falls to zero.
  const RunsCreatedCounts none = RunCountsOf(BattingCounts{}, 0, 0, 0);
  EXPECT_EQ(RunsCreated(none) / GamesOfOuts(none, 26), 0);
  BattingCounts strikeouts;
  strikeouts.AB = 10;
  strikeouts.K = 3;
  const RunsCreatedCounts out = RunCountsOf(strikeouts, 0, 0, 0);
  EXPECT_LT(RunsCreated(out) / GamesOfOuts(out, 26), 0);
}

TEST(RunRateFormulaTest, Texts) {
  struct Case {
    double rate;
    const char* text;
  };
  // One decimal, cut to four characters, so 123.45 keeps its point but loses the decimals. A
  // negative rate gives an empty text, while 0.04 still shows as zero.
  const Case cases[] = {
      {12.3, "12.3"}, {10.0, "10"},  {123.45, "123."}, {5.4, "5.4 "}, {5.0, "5 "},  {0.5, ".5 "},
      {0, " 0.0"},    {-0.01, ""},   {9.96, "10"},     {5.44, "5.4 "}, {0.04, " 0.0"}, {6.688171, "6.7 "},
      {12.34, "12.3"}, {5.45, "5.5 "}, {-0.1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RunRateText(c.rate), c.text) << c.rate;
}

}  // namespace
}  // namespace zephra::store
