/*
 * Runs the later rules on keeping or pulling a pitcher singly, by number, instead of through the
 * whole chain. A rule sees the judgement j, the shared Relief(), Bench() and store records, and
 * random draws, which the tests script. The scripted draws must be queued in the order in which
 * the rule takes them, so a change in the order of a rule's steps means a change in its script.
 * GoOn means that the rule did not decide.
 */
#include <gtest/gtest.h>

#include "manager/relief/pitching_change_rules.h"
#include "manager/state.h"
#include "support/fixtures/relief_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::manager {
namespace {

// One rule of the second stage at a time, on a judgement made by hand: the
// starter (slot 1) in the 5th of a nine-inning game, a reliever in slot 10.
class SecondStageTest : public test::ReliefTest {
 protected:
  void SetUp() override {
    ReliefTest::SetUp();
    Reliever(10, 60);
    Relief().Role = ReliefRole::Long;
    j.side = kSide;
    j.other = 2;
    j.pitcher = 1;
    // The pointer and j.pitcher must name the same man. Tests change his record through the store
    // after this, and the rule sees the change through the pointer.
    j.p = &store::Sides().SidePlayers(kSide, 1);
    j.inning = 5;
    j.scheduled = 9;
    j.available = 4;
    j.epc = 100;
    j.pitches = 40;
    j.oppRuns = 1;
    j.oppHits = 3;
    j.year = 1985;
  }

  // The reliever in slot 12 is on the mound.
  void RelieverIn() {
    // Slot, record pointer and starterIn have to change together, or a rule would judge a
    // reliever's record as a starter's.
    Reliever(12, 40);
    j.pitcher = 12;
    j.p = &store::Sides().SidePlayers(kSide, 12);
    j.starterIn = false;
  }

  // The number counts within the second stage. JudgeSecondStage reports it with kSecondStageBase
  // added.
  Verdict Rule(int number) { return SecondStageRule(number, j); }

  PitcherJudgement j;
};

TEST_F(SecondStageTest, AThinBullpenKeepsThePitcherInExtraInnings) {
  struct Case {
    int inning;
    int available;
    int pitchesLeft;
    Verdict verdict;
  };
  // The overrun allowed is not one fixed number: 9 pitches over is too many in the 10th with three
  // men available, but is accepted in the 12th with one. A fourth man, or the 9th inning, switches
  // the rule off even at 0 pitches left.
  const Case cases[] = {
      {10, 3, -8, Verdict::Keep},  {10, 3, -9, Verdict::GoOn}, {10, 4, 0, Verdict::GoOn},
      {11, 2, -6, Verdict::Keep},  {12, 1, -9, Verdict::Keep}, {9, 1, 0, Verdict::GoOn},
  };
  for (const Case& c : cases) {
    j.inning = c.inning;
    j.available = c.available;
    j.pitchesLeft = c.pitchesLeft;
    EXPECT_EQ(Rule(11), c.verdict) << c.inning << " " << c.available << " " << c.pitchesLeft;
  }
}

TEST_F(SecondStageTest, ABlowoutKeepsThePitcherUnlessHeIsKeptOutOfThem) {
  Bench().BlowoutGame = true;
  // Zero pitches left is still enough to keep him, and -1 is not. The blowout, the margin and the
  // player's own setting are broken one at a time and the first two are put right again as needed,
  // so each GoOn has a single cause.
  j.pitchesLeft = 0;
  EXPECT_EQ(Rule(17), Verdict::Keep);
  store::Sides().SidePlayers(kSide, 1).DontPitchInBlowouts = 1;
  EXPECT_EQ(Rule(17), Verdict::GoOn);
  store::Sides().SidePlayers(kSide, 1).DontPitchInBlowouts = 0;
  j.pitchesLeft = -1;
  EXPECT_EQ(Rule(17), Verdict::GoOn);
  Bench().BlowoutGame = false;
  j.pitchesLeft = 10;
  EXPECT_EQ(Rule(17), Verdict::GoOn);
}

TEST_F(SecondStageTest, ACompleteGameStarterOfTheEarliestSeasonsStaysNinetyNineTimesInAHundred) {
  j.completeGames = 0.6;
  struct Case {
    int teamSeason;
    int r100;
    Verdict verdict;
  };
  // In 1900 a draw of 99 out of 100 still keeps him and 100 does not. In 1901 even a draw of 1
  // does not help.
  const Case cases[] = {{1900, 99, Verdict::Keep}, {1900, 100, Verdict::GoOn}, {1901, 1, Verdict::GoOn}};
  for (const Case& c : cases) {
    // The season that counts is the team's; j.year stays at 1985 in all three rows.
    store::Teams(kTeam).Season = static_cast<std::int16_t>(c.teamSeason);
    test::ScriptedDraws draws;
    draws.Uniform(0.9f);                   // step 1
    draws.Uniform(0.5f).Uniform(0.5f);     // step 2, no shutout
    draws.Uniform(0.5f).Int(10, 5);        // step 3, before the 9th
    draws.Uniform(0.5f).Int(100, c.r100);  // step 5: 0.5 < 0.6
    EXPECT_EQ(Rule(36), c.verdict) << c.teamSeason << " " << c.r100;
  }
}

TEST_F(SecondStageTest, AStarterWithMoreThanFifteenPitchesLeftStaysUpToTheLastScheduledInning) {
  j.completeGames = 0;
  for (const int inning : {5, 9}) {
    j.inning = inning;
    j.pitchesLeft = 16;
    test::ScriptedDraws draws;
    // In the 9th the rule takes one more draw, ahead of the others, so the script has to differ by
    // inning.
    if (inning == 9) draws.Uniform(0.5f);  // step 1
    draws.Uniform(0.5f).Int(10, 1);        // step 2
    EXPECT_EQ(Rule(41), Verdict::Keep) << inning;
  }
  j.inning = 5;
  // 15 is the first value that fails. Step 2 no longer keeps him, and the rule goes on to the draw
  // of step 4.
  j.pitchesLeft = 15;
  test::ScriptedDraws draws;
  draws.Uniform(0.5f).Int(10, 1).Uniform(0.5f);  // steps 2 and 4
  EXPECT_EQ(Rule(41), Verdict::GoOn);
}

TEST_F(SecondStageTest, AReliefManMarkedToComeOutForTheCloserDoesWhenAnotherCloserIsNamed) {
  RelieverIn();
  store::Sides().SidePlayers(kSide, 12).PullForCloser = 1;
  Relief().Role = ReliefRole::Closer;
  j.pitches = 5;
  // Each row gives CloserCandidate and then BestCloserCandidate. Slot 10 in either place pulls the
  // pitcher. In the last row the closer named is slot 12, the man already pitching, so there is
  // nobody to make way for and the rule moves on to another draw.
  const int candidates[][2] = {{10, 0}, {0, 10}, {12, 0}};
  const Verdict expected[] = {Verdict::Pull, Verdict::Pull, Verdict::GoOn};
  for (int i = 0; i < 3; ++i) {
    Relief().CloserCandidate = candidates[i][0];
    Relief().BestCloserCandidate = candidates[i][1];
    test::ScriptedDraws draws;
    draws.Uniform(0.9f).Int(5, 1);  // the tired pull, the line by outs
    if (i == 2) draws.Int(3, 1);    // the closer's ranks, in the 5th
    EXPECT_EQ(Rule(43), expected[i]) << i;
  }
}

TEST_F(SecondStageTest, WithoutAPrimarySetupManTheSetupHandOffNeverFires) {
  Relief().Role = ReliefRole::Setup;
  j.inning = 7;
  j.pitchesLeft = 0;
  for (const int setupMan : {0, 10}) {
    Relief().PrimarySetupMan = setupMan;
    test::ScriptedDraws draws;
    // All four pairs of draws ask for the hand-off, yet with no setup man named (0) the rule still
    // ends in GoOn. Only with slot 10 named does it get as far as the draw for runs allowed.
    for (int i = 0; i < 4; ++i) draws.Uniform(0.5f).Int(5, 1);  // the hand-off wanted
    if (setupMan != 0) draws.Uniform(0.5f);                     // runs allowed
    EXPECT_EQ(Rule(31), setupMan != 0 ? Verdict::Pull : Verdict::GoOn) << setupMan;
  }
  // The same contrast for a reliever, through rule 43 in the 8th.
  RelieverIn();
  j.inning = 8;
  j.pitches = 5;
  for (const int setupMan : {0, 10}) {
    Relief().PrimarySetupMan = setupMan;
    test::ScriptedDraws draws;
    draws.Uniform(0.9f).Int(5, 1);
    EXPECT_EQ(Rule(43), setupMan != 0 ? Verdict::Pull : Verdict::GoOn) << setupMan;
  }
}

TEST_F(SecondStageTest, ThePlatoonSwitchMarksTheChangeAndASetupRankOverridesIt) {
  RelieverIn();
  Relief().Role = ReliefRole::Setup;
  Relief().BatterHand = 1;
  Relief().PitcherHand = 2;
  store::Sides().SidePlayers(2, 1).Bats = "L";
  Bench().AvailableRelieversByHand[1] = 1;
  j.inning = 5;
  j.pitchesLeft = 12;
  {
    test::ScriptedDraws draws;
    draws.Int(2, 1).Int(3, 1).Int(4, 4);  // pitchers used, the inning draw, the rank
    EXPECT_EQ(Rule(44), Verdict::Pull);
    EXPECT_TRUE(Relief().PitchingChangeWanted);
  }
  // Only these ranks change, to the 4 that the last draw yields, and the verdict turns from Pull
  // to Keep. PitchingChangeWanted is not checked again, since the first call has already set it.
  store::Sides().SidePlayers(kSide, 12).SetupRank[1] = 4;
  store::Sides().SidePlayers(kSide, 12).SetupRank[2] = 4;
  test::ScriptedDraws draws;
  draws.Int(2, 1).Int(3, 1).Int(4, 4);
  EXPECT_EQ(Rule(44), Verdict::Keep);
}

TEST_F(SecondStageTest, TheSecondStageRulesAreNumberedAfterTheFirst) {
  // With nobody available and no pitches left the first rule of the stage already decides, so the
  // number must be the base plus 1.
  j.available = 0;
  j.pitchesLeft = 0;
  const ChainResult result = JudgeSecondStage(j);
  EXPECT_EQ(result.verdict, Verdict::Keep);
  EXPECT_EQ(result.rule, kSecondStageBase + 1);
}

}  // namespace
}  // namespace zephra::manager
