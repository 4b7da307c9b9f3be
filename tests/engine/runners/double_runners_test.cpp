/*
 * Runs the runners' phase of a double from a board where the first advance has already been made
 * and the next one is open. The fixture writes that position into the global game state, a test
 * bends chances, managers or draws, calls one step, and then reads back runs, outs, bases, the
 * scorer's cell, play lines and fielding credits. ContinueDouble goes through the decisions, while
 * PlayAtPlateOnDouble, CutoffThrowOnDouble and DescribeDoubleLine are entered directly to test one
 * outcome. Because the state is global, tests that loop over seeds or cases set it up again on
 * each pass.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/runners/double_steps.h"
#include "engine/runners/runner_advance.h"
#include "game/parts/lines/play_lines.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "support/draws/pinned_draws.h"
#include "support/recording/recording_coach.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

// The runners' phase of a double to centre field: the runner from first
// (slot 4) stopped at third, the batter on second.
class DoubleRunnersTest : public test::BallInPlayTest {
 protected:
  // Both teams get named fielders because a test can make the home side bat, which puts the other
  // team in the field.
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().Play.Result = game::ResultCode::Double;
    game::Game().Play.ChanceResult = game::ResultCode::Double;
    game::Game().Play.FielderPosition = 8;
    game::Game().Play.HitLocation = 8;
    for (int side = 1; side <= 2; ++side) {
      Player(side, 2).LastName = "Backstop";
      Player(side, 5).LastName = "Hotcorner";
      Player(side, 6).LastName = "Shorty";
      Player(side, 8).LastName = "Centre";
    }
    PlaceRunners();
  }

  // The base situation stays at a runner on first, as before the hit, although the runners already
  // stand on third and second. The cell likewise holds the advance made so far, 13, which later
  // steps rewrite or extend.
  void PlaceRunners() {
    ClearRunners();
    PutRunner(3, 4);
    PutRunner(2, kBatter);
    Counts().BaseSituation = game::BaseState::First;
    *game::CurrentBatterCell() = std::string_view("D ,13 ");
  }

  // Lines are numbered from one, so the count is also the index of the newest line.
  static std::string LastLine() { return std::string(game::PlayLineText(game::Game().Play.PlayLineCount)); }
};

TEST_F(DoubleRunnersTest, ASureChanceScoresTheLeadRunnerAtOnceWithoutADoubleLine) {
  Counts().Outs = 2;
  game::Game().Scoring.DeepDouble = true;
  game::Game().Play.WallCatchChance = 1;
  test::RecordingCoach coach(true);
  store::SeedRandom(7);
  ContinueDouble();
  // The chance reaches 100, so no decision is left: the coach would answer yes, but nobody may ask
  // him.
  EXPECT_EQ(game::Game().Play.Advance.SafeChance[3], 100);
  EXPECT_TRUE(coach.questions.empty());
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(Counts().RunnerOnBase[3], 0);
  EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
  // The runner's 13 becomes 1H; his trip from first is one entry, not a stop at third followed by
  // a second advance.
  EXPECT_EQ(Cell(), "D ,1H ");
  EXPECT_TRUE(LastLine().starts_with("Oneman")) << LastLine();
  EXPECT_FALSE(AnyLine("with a double"));
  // The pending phase is cleared, while the active one still names the phase that ran.
  EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
  EXPECT_EQ(game::Game().Play.ActiveContinuation, game::ContinuationCode::DoubleContinue);
}

TEST_F(DoubleRunnersTest, TiedLateWithTheHomeSideBattingTheThrowHomeIsMadeAndTheBatterIsNotOffered) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SetUp();
    HomeBats();
    // The runners must be placed again once the batting side has changed.
    PlaceRunners();
    Counts().Inning = 9;
    Counts().TeamRuns = {2, 2};
    game::Game().Records.BattingManagerType = game::ManagerType::Human;
    game::Game().Records.FieldingManagerType = game::ManagerType::Human;
    test::RecordingCoach coach(true);
    test::PinnedDraws noMishap(std::map<int, int>{{50, 2}});
    store::SeedRandom(seed);
    ContinueDouble();
    for (const std::string& q : coach.questions) {
      EXPECT_NE(q, "Throw home?") << seed;
      EXPECT_FALSE(q.ends_with("to third?")) << seed;
    }
    // Either flag is enough to enter, so an answer by the base coach without a throw fails here
    // instead of being skipped.
    if (game::Game().Play.Advance.BaseCoachAnswer || game::Game().Play.Advance.ThrowDecision) {
      EXPECT_TRUE(game::Game().Play.Advance.ThrowDecision) << seed;
      EXPECT_TRUE(game::Game().Play.Advance.ThrowDescribed) << seed;
      EXPECT_FALSE(game::Game().Play.Advance.TrailingRunnerOffer) << seed;
    }
  }
}

TEST_F(DoubleRunnersTest, AFieldingManagerWhoNeverThrowsLetsTheRunnerScoreAndTheDoubleIsTold) {
  store::Managers(kHome).Tendencies[11] = 0;
  Player(2, 8).OutfieldArm = 9;  // no sure score
  // With a computer in the field the tendency of 0 decides, and no question about the throw is put
  // to a person.
  game::Game().Records.FieldingManagerType = game::ManagerType::Computer;
  game::Game().Records.BattingManagerType = game::ManagerType::Human;
  test::RecordingCoach coach(true);
  // No mishap on the bases, and the plain double line.
  test::PinnedDraws draws({{50, 2}, {5, 2}, {10, 5}});
  store::SeedRandom(3);
  ContinueDouble();
  ASSERT_FALSE(game::Game().Play.Advance.ThrowDecision);
  for (const std::string& q : coach.questions) EXPECT_NE(q, "Throw home?");
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_TRUE(AnyLine("Oneman"));
  // The run is told first, and the double's own line closes the play.
  EXPECT_EQ(LastLine(), "Slugger with a double");
  EXPECT_EQ(Cell(), "D ,1H ");
  EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
}

TEST_F(DoubleRunnersTest, AThrowFromCentreCutOffByTheShortstopGetsTheRunnerAtThePlate) {
  game::Game().Play.HitLocation = 70;
  // A chance of 0 makes the out certain whatever the seed draws.
  game::Game().Play.Advance.SafeChance[3] = 0;
  const int outsAfterPlay = Counts().OutsAfterPlay;
  store::SeedRandom(11);
  PlayAtPlateOnDouble();
  EXPECT_EQ(game::Game().Play.CutoffPosition, 6);
  // The throw is scored by position: 8 to the cut-off man 6, then to the catcher 2. Hence the two
  // assists and one putout below, entered in both record sets.
  EXPECT_TRUE(Cell().ends_with("/862 ")) << Cell();
  EXPECT_EQ(Counts().Outs, 1);
  // The runner put out came from third, and his pitcher is charged.
  EXPECT_EQ(Counts().OutsAfterPlay, outsAfterPlay + 1);
  EXPECT_EQ(Counts().RunnerOnBase[3], 0);
  for (int set = 2; set <= 3; ++set) {
    EXPECT_EQ(Player(2, 8).Fielding(8, set).A, 1);
    EXPECT_EQ(Player(2, 6).Fielding(6, set).A, 1);
    EXPECT_EQ(Player(2, 2).Fielding(2, set).PO, 1);
  }
  EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().ends_with("Oneman out at home"));
}

TEST_F(DoubleRunnersTest, TheRunnerFromFirstScoringOnTheThrowIsNotedOnceWhateverTheCall) {
  bool easy = false;
  bool other = false;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    SetUp();
    game::Game().Play.Advance.SafeChance[3] = 95;
    store::SeedRandom(seed);
    PlayAtPlateOnDouble();
    // At 95 the runner can still be put out; those seeds say nothing about how a run is noted.
    if (Counts().TeamRuns[1] == 0) continue;
    (game::Game().Play.BaseCall == game::PlayAtBaseCall::Easy ? easy : other) = true;
    EXPECT_EQ(Cell(), "D ,1H ") << seed;
  }
  // Without this the loop could pass having met only one kind of call.
  EXPECT_TRUE(easy && other) << "both an easy run and a play at the plate";
}

TEST_F(DoubleRunnersTest, OnTheCutOffPlayTheLeadRunnerScoresWhenTheBatterIsOutAtThird) {
  game::Game().Play.FielderPosition = 9;
  // A chance below zero leaves the batter no way to reach third.
  game::Game().Play.Advance.SafeChance[2] = -20;
  store::SeedRandom(5);
  CutoffThrowOnDouble();
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(Counts().RunnerOnBase[2], 0);
  EXPECT_EQ(Counts().RunnerOnBase[3], 0);
  // Here 13 stays, the batter is out 9 to 5, and the lead runner's later score is added as 3H,
  // since he left third only on the throw.
  EXPECT_EQ(Cell(), "D ,13/95,3H ");
  EXPECT_EQ(Player(2, 5).Fielding(5, 3).PO, 1);
  EXPECT_EQ(Player(2, 9).Fielding(9, 3).A, 1);
  EXPECT_EQ(Player(2, 6).Fielding(6, 3).A, 0) << "the cut-off man is credited with nothing";
  EXPECT_TRUE(AnyLine("Oneman scores from third"));
}

TEST_F(DoubleRunnersTest, NeitherThrowPlayLeavesARelayMarkerOnTheDoubleLine) {
  for (const bool thrown : {false, true}) {
    SetUp();
    game::Game().Play.Advance.ThrowDescribed = thrown;
    test::PinnedDraws draws(std::map<int, int>{{5, 2}});
    store::SeedRandom(2);
    DescribeDoubleLine();
    const int line = game::Game().Play.PlayLineCount;
    // The double line is written either way; only a play without a described throw gives it a
    // marker.
    EXPECT_EQ(game::Game().Play.Cues.PlayMarkerFlags[line], thrown ? 0 : 1);
    EXPECT_EQ(game::Game().Play.Cues.PlayMarkerCode[line] != 0, !thrown);
  }
}

TEST_F(DoubleRunnersTest, ThreeOutsLeaveNoDoubleLine) {
  Counts().Outs = 3;
  // The count is taken beforehand, so an unchanged count proves that the call returned without
  // adding a line.
  const int lines = game::Game().Play.PlayLineCount;
  DescribeDoubleLine();
  EXPECT_EQ(game::Game().Play.PlayLineCount, lines);
}

}  // namespace
}  // namespace zephra::engine
