/*
 * Checks how CalcPitchChances turns the count, the hit-and-run call and the players' records into
 * the in-play and strike chances of one pitch. The fixture fills the pitch model's rates by hand,
 * and the results are read from the shared Outcome.Pitch. Seeds are fixed before the calls,
 * because the calculation draws random numbers.
 */
#include "engine/outcome/pitch_model/pitch_chances.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/outcome/pitch_model/era_rates.h"
#include "engine/outcome/pitch_model/pitch_count_model.h"
#include "support/fixtures/outcome_test.h"

namespace zephra::engine {
namespace {

// Both players' in-play rates at the era's norm, so no random step moves
// the in-play chance.
class PitchChancesTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    const double norm = EraInPlayRate(generator::ModernEraRow());
    const double pitches = EraPitchesPerPA(generator::ModernEraRow());
    for (int hand = 1; hand <= 3; ++hand) {
      PitchModel().BatterInPlayRate(1, kBatter)[hand] = norm;
      PitchModel().PitcherInPlayRate(2, kPitcher)[hand] = norm;
      PitchModel().BatterPitchesPerPA(1, kBatter)[hand] = pitches;
      PitchModel().PitcherPitchesPerPA(2, kPitcher)[hand] = pitches * 1.03;
    }
  }

  // Reseeding before each call gives every count the same random numbers, so two results differ by
  // the count alone and can be compared as exact factors.
  game::PitchApproach At(int balls, int strikes) {
    game::Game().Counts.Balls = balls;
    game::Game().Counts.Strikes = strikes;
    store::SeedRandom(5);
    CalcPitchChances();
    return game::Game().Outcome.Pitch;
  }
};

TEST_F(PitchChancesTest, ThreeAndOhCutsTheSwingsAndAddsStrikes) {
  // Four balls is not a count a pitch can be thrown at, so it serves as the baseline without the
  // count adjustments tested here.
  const game::PitchApproach other = At(4, 0);
  const game::PitchApproach threeOh = At(3, 0);
  EXPECT_NEAR(threeOh.InPlayChance, other.InPlayChance * 0.15, 1e-12);
  EXPECT_NEAR(threeOh.StrikeChance, other.StrikeChance + 0.18, 1e-12);
  const game::PitchApproach first = At(0, 0);
  EXPECT_NEAR(first.InPlayChance, other.InPlayChance * 0.4, 1e-12);
}

TEST_F(PitchChancesTest, HitAndRunPutsTheBallInPlayOrTakesAStrike) {
  game::Game().Play.Calls.HitAndRunOn = true;
  BatterRecord().HitAndRun = 10;
  bool sawStrike = false;
  store::SeedRandom(9);
  // The in-play chance is about 0.988, so roughly one pitch in 83 is not put in play. The loop
  // runs until it meets one, and 2000 tries make missing it practically impossible.
  for (int pitch = 0; pitch < 2000 && !sawStrike; ++pitch) {
    CalcPitchChances();
    const game::PitchApproach& a = game::Game().Outcome.Pitch;
    EXPECT_NEAR(a.InPlayChance, std::pow(0.99, 1.2), 1e-12);
    EXPECT_EQ(a.HitAndRunMissChance, 1);
    if (a.BallInPlayNow == 0) {
      sawStrike = true;
      // 999 lies above any uniform draw, so the later ball-or-strike draw must give a strike.
      EXPECT_EQ(a.StrikeChance, 999);
    }
  }
  EXPECT_TRUE(sawStrike);
}

// After its last clamp the strike chance of a pitch not put in play lies
// within 0.1..0.9, whatever the count adds.
TEST_F(PitchChancesTest, TheStrikeChanceStaysWithinItsBounds) {
  struct Case {
    int strikeouts, walks, coldReliever, over, balls, strikes;
    double expected;
  };
  // The first case pushes the chance up with strikeouts and a 3-0 count, the second down with
  // walks, a cold reliever, 40 pitches thrown and an 0-2 count.
  for (const Case& c : {Case{200, 0, 0, 0, 3, 0, 0.9}, Case{0, 100, 2, 40, 0, 2, 0.1}}) {
    for (store::BattingStatLine* line : {&PitcherRecord().Against(1, 2), &BatterRecord().Batting(1, 2)}) {
      line->K = static_cast<std::int16_t>(c.strikeouts);
      line->BB = static_cast<std::int16_t>(c.walks);
    }
    game::Game().Players.ColdRelieverLevel[2] = c.coldReliever;
    game::Game().PitchesThrown(2, kPitcher) = c.over;
    game::Game().Counts.Balls = c.balls;
    game::Game().Counts.Strikes = c.strikes;
    store::SeedRandom(3);
    int pitches = 0;
    // The bounds hold for a pitch not put in play, so the calculation repeats until one comes. The
    // cap of 100 keeps a failure from looping forever, and the next expectation reports it.
    do {
      CalcPitchChances();
    } while (game::Game().Outcome.Pitch.BallInPlayNow == 1 && ++pitches < 100);
    EXPECT_EQ(game::Game().Outcome.Pitch.BallInPlayNow, 0);
    EXPECT_DOUBLE_EQ(game::Game().Outcome.Pitch.StrikeChance, c.expected) << c.strikeouts;
  }
}

}  // namespace
}  // namespace zephra::engine
