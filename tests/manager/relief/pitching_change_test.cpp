/*
 * Runs the rules that judge whether the pitcher on the mound stays, and the manager step that acts
 * on their verdict. The fixtures put relievers in the bullpen or on the mound, and each test then
 * changes a few fields of the shared game and store state before it judges again. Tests look at
 * the number of the deciding rule as well as the verdict, because different rules can end in the
 * same verdict. The last two tests go through ManagePitchingChange and check who stands on the
 * mound afterwards.
 */
#include <gtest/gtest.h>

#include "manager/game_decisions.h"
#include "manager/relief/pitching_change_rules.h"
#include "manager/state.h"
#include "support/fixtures/relief_test.h"

namespace zephra::manager {
namespace {

// Two relievers in the bullpen unless a test says otherwise.
class PitchingChangeTest : public test::ReliefTest {
 protected:
  void SetUp() override {
    ReliefTest::SetUp();
    Reliever(10, 60);
    Reliever(11, 55);
  }

  ChainResult Judge() { return JudgePitchingChange(kSide); }
};

TEST_F(PitchingChangeTest, ThePreCheckJudgesOnlyAtTheStartOfAPlateAppearance) {
  game::GameState& g = game::Game();
  struct Case {
    game::ResultCode result;
    int balls;
    bool judged;
  };
  // The pickoff and the wild pitch are refused with no balls in the count, so the last result
  // matters and not the count alone.
  const Case cases[] = {
      {game::ResultCode::Pickoff, 0, false},
      {game::ResultCode::WildPitch, 0, false},
      {game::ResultCode::Ball, 1, false},
      {game::ResultCode::Single, 0, true},
  };
  for (const Case& c : cases) {
    g.Play.Result = c.result;
    g.Counts.Balls = c.balls;
    EXPECT_EQ(CheckReliefNeeded(kSide), c.judged) << static_cast<int>(c.result);
  }
  // The loop leaves a single and an empty count behind, a state that passes, so the refusal here
  // comes from the zero batters faced.
  store::Sides().SidePlayers(kSide, 1).Pitching[3].BF = 0;
  EXPECT_FALSE(CheckReliefNeeded(kSide));  // he has faced nobody
  g.Records.RainDelayOccurred = true;
  EXPECT_TRUE(CheckReliefNeeded(kSide));  // unless the game was held up by rain
  // The rain flag has to be taken back first. While it is set the check passes anyway and would
  // prove nothing about the empty mound.
  g.Records.RainDelayOccurred = false;
  g.Counts.Fielders(kSide, 1) = 0;
  EXPECT_TRUE(CheckReliefNeeded(kSide));  // nobody on the mound
}

TEST_F(PitchingChangeTest, ACountUnderWayKeepsThePitcher) {
  game::Game().Counts.Balls = 1;
  const ChainResult result = Judge();
  EXPECT_EQ(result.verdict, Verdict::Keep);
  EXPECT_EQ(result.rule, 2);
}

TEST_F(PitchingChangeTest, AReliefManFacesTheLeagueMinimumOfBattersInTheMiddleOfAnInning) {
  store::League().LeagueRules.MinimumBattersFaced = 3;
  Relieving(12, 2);
  Reliever(12, 40).DontPitchPast = 10;  // would come out at once
  // Two batters are one short of the minimum of 3, so with an out made rule 3 decides before rule
  // 10 can pull him. With no outs the same two batters no longer hold him, and rule 10 is reached.
  store::Sides().SidePlayers(kSide, 12).Pitching[3].BF = 2;
  game::Game().Counts.Outs = 1;
  EXPECT_EQ(Judge().rule, 3);
  game::Game().Counts.Outs = 0;  // the next half inning, clean
  EXPECT_EQ(Judge().rule, 10);
}

TEST_F(PitchingChangeTest, ARelieverComesOutBeforeHisDontPitchPastInning) {
  Reliever(12, 40).DontPitchPast = 7;
  Relieving(12, 4);
  game::Game().Counts.Inning = 5;
  ChainResult result = Judge();
  EXPECT_EQ(result.rule, 10);
  EXPECT_EQ(result.verdict, Verdict::Pull);
  game::Game().Counts.Inning = 8;
  EXPECT_NE(Judge().rule, 10);
}

TEST_F(PitchingChangeTest, AStartersDontPitchPastCountsOnTheNineInningScale) {
  game::Game().Counts.ScheduledInnings = 7;
  // The limit of 6 is not compared with the raw inning: in a game of seven innings the 4th is
  // still within it and the 5th is past it.
  store::Sides().SidePlayers(kSide, 1).StarterDontPitchPast[3] = 6;  // "Tied"
  game::Game().Counts.Inning = 4;
  EXPECT_NE(Judge().rule, 11);
  game::Game().Counts.Inning = 5;
  const ChainResult result = Judge();
  EXPECT_EQ(result.rule, 11);
  EXPECT_EQ(result.verdict, Verdict::PullSpent);
}

TEST_F(PitchingChangeTest, AnOpenerSetForTwoInningsComesOutAtNineOuts) {
  store::Sides().SidePlayers2(kSide, 1).PullStarterOpener = 6;
  game::Game().Counts.Inning = 3;
  store::PlayerRecord& opener = store::Sides().SidePlayers(kSide, 1);
  // Six outs do not trigger the rule although the setting is 6; nine outs do.
  opener.Pitching[3].Outs = 6;
  EXPECT_NE(Judge().rule, 12);
  opener.Pitching[3].Outs = 9;
  const ChainResult result = Judge();
  EXPECT_EQ(result.rule, 12);
  EXPECT_EQ(result.verdict, Verdict::PullSpent);
}

// One reliever in the bullpen and a reliever on the mound who must come out
// before his "Don't Pitch Past" inning.
class BullpenReserveTest : public test::ReliefTest {
 protected:
  void SetUp() override {
    ReliefTest::SetUp();
    Reliever(10, 60);
    Reliever(12, 40).DontPitchPast = 7;
    // Rule 10 already wants slot 12 out, so what a test adds, his pitch count or the kind of
    // manager, settles whether slot 10 comes in.
    Relieving(12, 4);
  }
};

TEST_F(BullpenReserveTest, TheLastRelieverIsSavedUnlessThePitcherIsSpent) {
  // 20 pitches are within his 40, so he is due out but not spent, and the last arm is saved.
  game::Game().PitchesThrown(kSide, 12) = 20;
  ManagePitchingChange(kSide);
  EXPECT_EQ(OnMound(), 12);
  EXPECT_FALSE(Relief().PitchingChangeWanted);
  game::Game().PitchesThrown(kSide, 12) = 55;  // 15 past his 40
  store::Cursor().CurrentSide = 2;  // the side given counts, not the cursor
  ManagePitchingChange(kSide);
  EXPECT_TRUE(Relief().PitcherSpent);
  EXPECT_EQ(OnMound(), 10);
  // Slot 10 is third in the list of pitchers used, after the starter and slot 12.
  EXPECT_EQ(game::Game().PitchersUsed(kSide, 3), 10);
  EXPECT_EQ(store::Cursor().CurrentSide, 2);
}

TEST_F(BullpenReserveTest, AHumanManagedDefenceIsNeverChanged) {
  game::Game().Records.FieldingManagerType = game::ManagerType::Human;
  // These 55 pitches make him spent and bring in slot 10 in the test above, so here the manager
  // type is what holds the change back.
  game::Game().PitchesThrown(kSide, 12) = 55;
  ManagePitchingChange(kSide);
  EXPECT_FALSE(Relief().PitchingChangeWanted);
  EXPECT_EQ(OnMound(), 12);
}

}  // namespace
}  // namespace zephra::manager
