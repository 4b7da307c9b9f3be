/*
 * Checks the runs created estimate and the games of outs against the formula written out by hand,
 * and their floors when a line is empty.
 */
#include <gtest/gtest.h>

#include "store/formulas/runs_created.h"

namespace zephra::store {
namespace {

TEST(RunsCreatedTest, EstimateFromCounts) {
  RunsCreatedCounts c;
  c.AB = 500;
  c.H = 150;
  c.Doubles = 30;
  c.Triples = 5;
  c.HR = 20;
  c.Walks = 60;
  c.HBP = 5;
  c.K = 100;
  c.SH = 2;
  c.SF = 3;
  c.SB = 10;
  c.CS = 4;
  c.GIDP = 12;
  const double a = 150 + 60 + 5 - 4 - 12;
  const double b = 1.125 * 95 + 1.69 * 30 + 3.02 * 5 + 3.73 * 20 + 0.29 * 65 + 0.492 * 15;
  EXPECT_NEAR(RunsCreated(c), (a * b - 0.04 * 100) / 570, 1e-9);
  EXPECT_NEAR(GamesOfOuts(c, 26), (500 - 150 + 4 + 12) / 26.0, 1e-12);
  EXPECT_NEAR(GamesOfOuts(c, 27), (500 - 150 + 4 + 12) / 27.0, 1e-12);
}

TEST(RunsCreatedTest, EmptyLineHasFloorsOfOne) {
  RunsCreatedCounts c;
  EXPECT_EQ(RunsCreated(c), 0.0);
  EXPECT_EQ(GamesOfOuts(c, 26), 1.0);
  c.K = 25;
  // 25 strikeouts cost 0.04 x 25 = 1 run, divided by a floor of one because there are no plate
  // appearances.
  EXPECT_NEAR(RunsCreated(c), -1.0, 1e-12);
}

}  // namespace
}  // namespace zephra::store
