/*
 * Checks the assessment of the game that the choice of a relief pitcher rests on: outs to go, role
 * wanted, blowout, pitches left and the sides of the coming batters. AssessReliefSituation takes
 * its input from the shared game, store and bench state and leaves its findings in Relief() and
 * Bench(). The tests therefore set the state, call it and read those records, and they must call
 * it again after each change.
 */
#include "manager/relief/relief_situation.h"

#include <gtest/gtest.h>

#include "manager/state.h"
#include "support/fixtures/relief_test.h"

namespace zephra::manager {
namespace {

using ReliefSituationTest = test::ReliefTest;

TEST_F(ReliefSituationTest, OutsRemainingCountToTheEndOfTheNinthThenOfTheInning) {
  struct Case {
    int inning, outs, remaining;
  };
  // Through the ninth the count is three for each later inning plus what is left of this one: the
  // 8th with one out gives 3 + 2 = 5. In the 10th only the inning itself counts, so it gives 3.
  for (const Case& c : {Case{8, 1, 5}, Case{1, 0, 27}, Case{9, 2, 1}, Case{10, 0, 3}}) {
    game::Game().Counts.Inning = c.inning;
    game::Game().Counts.Outs = c.outs;
    AssessReliefSituation();
    EXPECT_EQ(Relief().OutsRemaining, c.remaining) << "inning " << c.inning << ", " << c.outs << " out";
  }
}

TEST_F(ReliefSituationTest, TheRoleWantedFollowsTheScoreAndTheInning) {
  Reliever(10, 60);
  struct Case {
    int fielding, batting, inning;
    ReliefRole role;
  };
  // The fielding side's runs come first, so {9, 2} is a lead of seven. The inning matters as well
  // as the margin: two behind in the 8th still wants a setup man, while three behind in the 3rd is
  // already mop-up work.
  const Case cases[] = {
      {0, 2, 8, ReliefRole::Setup},  // trailing by 2 in the 8th
      {0, 4, 7, ReliefRole::MopUp},  // trailing by 4 in the 7th
      {0, 1, 3, ReliefRole::Long},   // trailing by 1 in the 3rd
      {0, 3, 3, ReliefRole::MopUp},  // trailing by 3 in the 3rd
      {1, 1, 4, ReliefRole::Long},   // tied early
      {9, 2, 8, ReliefRole::MopUp},  // a blowout
  };
  for (const Case& c : cases) {
    Score(c.fielding, c.batting);
    game::Game().Counts.Inning = c.inning;
    AssessReliefSituation();
    EXPECT_EQ(Text(Relief().Role), Text(c.role)) << c.fielding << "-" << c.batting << " in inning " << c.inning;
  }
}

TEST_F(ReliefSituationTest, ATieInTheBottomOfTheNinthWantsTheCloserForTheHomeSideOnly) {
  game::Game().Counts.Inning = 9;
  AssessReliefSituation();
  EXPECT_EQ(Relief().Role, ReliefRole::Setup);  // side 1 is the visitors
  game::GameCounts& c = game::Game().Counts;
  // Side 2 takes the field and the current team moves with it. Score and inning stay as they were,
  // so the role turns from Setup to Closer on the side alone.
  c.FieldingSide = 2;
  c.BattingSide = 1;
  store::Cursor().CurrentTeam = kOpponent;
  AssessReliefSituation();
  EXPECT_EQ(Relief().Role, ReliefRole::Closer);
}

TEST_F(ReliefSituationTest, ASixRunGameIsABlowoutFromTheSixth) {
  Score(6, 0);
  game::Game().Counts.Inning = 5;
  AssessReliefSituation();
  EXPECT_FALSE(Bench().BlowoutGame);
  game::Game().Counts.Inning = 6;
  AssessReliefSituation();
  EXPECT_TRUE(Bench().BlowoutGame);
}

// The starter (complete-game ratio 1/20 = 0.05, 80 of 100 pitches thrown)
// in the last inning of a shutout, a left-handed pinch hitter just in.
TEST_F(ReliefSituationTest, APinchHitterOfTheOtherHandCutsTheMarginAndAShutoutRaisesIt) {
  game::GameState& g = game::Game();
  store::Sides().SidePlayers(kSide, 1).Pitching[1].CG = 1;
  store::Sides().SidePlayers(kSide, 1).Pitching[1].GS = 20;
  g.PitchesThrown(kSide, 1) = 80;
  g.Counts.Inning = 9;
  Bench().AvailableRelieversByHand[2] = 2;
  store::Sides().SidePlayers(2, 1).Bats = "L";
  AssessReliefSituation();
  EXPECT_EQ(Relief().PitchesLeft, 20);  // no pinch hitter: neither cut nor rise
  // Both adjustments wait for this flag: the shutout was there in the first call too, and the
  // margin was still a plain 100 - 80 = 20. Now 10 come off for the pinch hitter's hand and 12 are
  // added for the shutout, which makes 22.
  g.PlateAppearance.PinchHitterIn = true;
  AssessReliefSituation();
  EXPECT_DOUBLE_EQ(Relief().CompleteGameRatio, 0.05);
  EXPECT_EQ(Relief().PitchesLeft, 20 - 10 + 12);
  // The cut needs a reliever in this entry to switch to, the rise does not, so the margin becomes
  // 32.
  Bench().AvailableRelieversByHand[2] = 0;  // nobody of his hand to bring in
  AssessReliefSituation();
  EXPECT_EQ(Relief().PitchesLeft, 20 + 12);
}

TEST_F(ReliefSituationTest, TheComingBattersSidesCountASwitchHitterAgainstTheHand) {
  store::Sides().SidePlayers(2, 1).Bats = "S";
  store::Sides().SidePlayers(2, 2).Bats = "L";
  store::Sides().SidePlayers(2, 3).Bats = "S";
  AssessReliefSituation();  // a right-hander pitches
  EXPECT_EQ(Relief().NextBatterSide[1], 1);
  EXPECT_EQ(Relief().NextBatterSide[2], 1);
  // The third man is a switch hitter like the first, but against a right-hander his entry is 3
  // where the first man's is 1. Against the left-hander below both are 2.
  EXPECT_EQ(Relief().NextBatterSide[3], 3);
  EXPECT_EQ(Relief().BatterHand, 1);
  store::Sides().SidePlayers(kSide, 1).Throws = "L";
  AssessReliefSituation();
  EXPECT_EQ(Relief().NextBatterSide[1], 2);
  EXPECT_EQ(Relief().NextBatterSide[3], 2);
  EXPECT_EQ(Relief().BatterHand, 2);
}

}  // namespace
}  // namespace zephra::manager
