/*
 * These tests give SimulateCountForResult a finished play result and check the ball-strike count
 * it makes up, along with the pitches it charges to the side 2 pitcher. The made-up count depends
 * on the random generator, so the at-bat mode tests repeat over many seeds and check bounds more
 * than exact counts.
 */
#include <gtest/gtest.h>

#include "engine/services.h"
#include "game/state.h"
#include "store/basics/random.h"
#include "support/fixtures/scoring_test.h"

namespace zephra::engine {
namespace {

class SimulatedCountTest : public test::ScoringTest {
 protected:
  static int Pitches() { return game::Game().PitchesThrown(2, kPitcher); }
  static int BallsThrown() { return game::Game().PitcherBallsThrown(2, kPitcher); }
  // Starts from 0-0 but leaves the pitch totals alone, so repeated calls add up and a test must
  // compare differences or running totals.
  static void Simulate(game::ResultCode result) {
    Counts().Balls = Counts().Strikes = 0;
    game::Game().Play.Result = result;
    SimulateCountForResult();
  }
};

TEST_F(SimulatedCountTest, InAtBatModeAWalkFollowsThreeBallsAndAStrikeoutTwoStrikes) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    store::SeedRandom(seed);
    const int pitchesBefore = Pitches();
    const int ballsBefore = BallsThrown();
    Simulate(game::ResultCode::Walk);
    // The count stops at 3 while four balls are charged, because the fourth ball ends the at-bat.
    // Pitches can exceed four plus the strikes shown, hence the lower bound.
    EXPECT_EQ(Counts().Balls, 3) << seed;
    EXPECT_GE(Pitches() - pitchesBefore, 4 + Counts().Strikes) << seed;
    EXPECT_EQ(BallsThrown() - ballsBefore, 4) << seed;

    Simulate(game::ResultCode::Strikeout);
    EXPECT_EQ(Counts().Strikes, 2) << seed;
    EXPECT_LE(Counts().Balls, 3) << seed;
  }
}

TEST_F(SimulatedCountTest, ABallInPlayAtThreeAndOhIsMostlyShownAtTwoAndOh) {
  int threeOh = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    store::SeedRandom(seed);
    Simulate(game::ResultCode::Single);
    EXPECT_LE(Counts().Balls, 3);
    EXPECT_LE(Counts().Strikes, 2);
    if (Counts().Balls == 3 && Counts().Strikes == 0) ++threeOh;
  }
  // Allows 3-0 in at most 1 percent of the 300 seeds.
  EXPECT_LE(threeOh, 3);
}

TEST_F(SimulatedCountTest, PitchByPitchAddsThePitchAndAClockViolationNothing) {
  game::Game().PitchByPitchMode = 1;
  Simulate(game::ResultCode::Ball);
  EXPECT_EQ(Pitches(), 1);
  EXPECT_EQ(BallsThrown(), 1);
  Simulate(game::ResultCode::Strike);
  EXPECT_EQ(Pitches(), 2);
  EXPECT_EQ(BallsThrown(), 1);

  game::Game().PitchByPitchMode = 0;
  // With the violation set, even a walk must leave the totals at the 2 pitches and 1 ball reached
  // above.
  game::Game().Play.PitcherClockViolation = true;
  Simulate(game::ResultCode::Walk);
  EXPECT_EQ(Pitches(), 2);
  EXPECT_EQ(BallsThrown(), 1);
}

TEST_F(SimulatedCountTest, ACountUnderWayAddsTheMissingPitchesAndFourBallsBecomeThree) {
  // The count is set directly because Simulate would put it back to 0-0.
  Counts().Balls = 1;
  Counts().Strikes = 1;
  game::Game().Play.Result = game::ResultCode::Walk;
  SimulateCountForResult();
  EXPECT_EQ(Pitches(), 3);
  EXPECT_EQ(BallsThrown(), 1);

  // A count of four balls is brought down to 3, and the pickoff adds no pitch to the 3 already
  // charged.
  Counts().Balls = 4;
  game::Game().Play.Result = game::ResultCode::Pickoff;
  SimulateCountForResult();
  EXPECT_EQ(Counts().Balls, 3);
  EXPECT_EQ(Pitches(), 3);
}

}  // namespace
}  // namespace zephra::engine
