#include "engine/outcome/adjustments/late_adjustments.h"

#include <gtest/gtest.h>

#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class LateAdjustmentsTest : public test::OutcomeTest {};

TEST_F(LateAdjustmentsTest, PitchByPitchLeavesWalksAndStrikeoutsToTheCount) {
  Chances() = {250, 45, 5, 30, 90, 10, 170};
  RescaleForPitchByPitch();
  const double f = 1000.0 / 740;
  EXPECT_DOUBLE_EQ(Chances().HitChance, 250 * f);
  EXPECT_DOUBLE_EQ(Chances().DoubleChance, 45 * f);
  EXPECT_DOUBLE_EQ(Chances().TripleChance, 5 * f);
  EXPECT_DOUBLE_EQ(Chances().HomeRunChance, 30 * f);
  EXPECT_DOUBLE_EQ(Chances().HitByPitchChance, 10 * f);
  EXPECT_EQ(Chances().WalkChance, 0);
  EXPECT_EQ(Chances().StrikeoutChance, 0);
}

// Walks and strikeouts that fill the whole range never divide by zero or
// turn the other chances negative.
TEST_F(LateAdjustmentsTest, ThePitchByPitchRescaleStaysFinite) {
  Chances() = {250, 45, 5, 30, 450, 10, 600};
  RescaleForPitchByPitch();
  EXPECT_DOUBLE_EQ(Chances().HitChance, 250 * 1000.0);
  EXPECT_DOUBLE_EQ(Chances().HitByPitchChance, 10 * 1000.0);
}

TEST_F(LateAdjustmentsTest, InfieldHitBand) {
  struct Case {
    int baseRunning, hand;
    game::BaseState bases;
    int outs, band;
  };
  for (const Case& c : {Case{10, 1, game::BaseState::Empty, 0, 27}, Case{10, 2, game::BaseState::Empty, 0, 16},
                        Case{0, 2, game::BaseState::Empty, 0, 3}, Case{10, 1, game::BaseState::Third, 1, 0},
                        Case{10, 1, game::BaseState::Third, 2, 27}, Case{10, 1, game::BaseState::FirstSecond, 0, 27}}) {
    EXPECT_EQ(InfieldHitBand(c.baseRunning, c.hand, c.bases, c.outs), c.band)
        << c.baseRunning << " " << c.hand << " " << Text(c.bases) << " " << c.outs;
  }
}

// The singles band is never negative: the hits cover the extra-base hits
// before the thresholds are built.
TEST_F(LateAdjustmentsTest, TheThresholdsFollowOneAnother) {
  Chances() = {60, 40, 10, 30, 90, 10, 200};
  AccumulateChances();
  const game::ChanceTable& t = Chances();
  EXPECT_EQ(t.HomeRunChance, 30);
  EXPECT_EQ(t.TripleChance, 40);
  EXPECT_EQ(t.DoubleChance, 80);
  EXPECT_EQ(t.HitChance, 80);
  EXPECT_EQ(t.WalkChance, 170);
  EXPECT_EQ(t.HitByPitchChance, 180);
  EXPECT_EQ(t.StrikeoutChance, 380);
  EXPECT_EQ(game::Game().Outcome.SinglesWidth, 0);
  EXPECT_EQ(game::Game().Outcome.InPlayWidth, 620);
}

// A chance analysis at 3-0 shows the walks times 1.3 and 1.4 and the
// strikeouts divided by 1.25 and times 0.6, and draws nothing.
TEST_F(LateAdjustmentsTest, AnalysisCountFactors) {
  game::Game().ChanceAnalysisOnly = true;
  game::Game().Counts.Balls = 3;
  Chances() = {250, 45, 5, 30, 90, 10, 200};
  test::ScriptedDraws none;
  ApplyLateAdjustments();
  EXPECT_DOUBLE_EQ(Chances().WalkChance, 90 * 1.3 * 1.4);
  EXPECT_DOUBLE_EQ(Chances().StrikeoutChance, 200 / 1.25 * 0.6);
  EXPECT_DOUBLE_EQ(Chances().HitChance, 250 * 1.25);
  EXPECT_DOUBLE_EQ(Chances().HitByPitchChance, 10);
}

}  // namespace
}  // namespace zephra::engine
