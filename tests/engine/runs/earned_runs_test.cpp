/*
 * Scores runners through the shared game state and checks two separate verdicts on each run:
 * whether it is charged as earned and whether it is batted in. A test sets the play result, the
 * outs, the inning's errors or passed balls and the runners, then calls ScoreFrom from the lead
 * runner backwards and reads the pitcher's line. ReviewEarnedRuns is also called directly, to see
 * earned runs taken back after the fact. Tests that loop over cases call SetUp again for each one,
 * because runs and earned runs add up in the same lines.
 */
#include "engine/runs/earned_runs.h"

#include <gtest/gtest.h>

#include "engine/runs/score_runner.h"
#include "store/league/league_tables.h"
#include "support/fixtures/scoring_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class EarnedRunsTest : public test::ScoringTest {
 protected:
  int Rbi() { return Player(1, kBatter).Batting(2, 2).RBI; }
};

TEST_F(EarnedRunsTest, ATwoOutMisplayedGrounderLeavesEveryRunUnearnedAndNoneBattedIn) {
  game::Game().Play.Result = game::ResultCode::GroundBallError;
  game::Game().Play.FielderPosition = 6;
  Counts().Outs = 2;
  Counts().OutsAfterPlay = 2;
  Counts().BaseSituation = game::BaseState::SecondThird;
  PutRunner(3, 6);
  PutRunner(2, 5);
  ScoreFrom(3);
  ScoreFrom(2);
  EXPECT_EQ(PitcherLine(2).R, 2);
  EXPECT_EQ(PitcherLine(2).ER, 0);
  EXPECT_EQ(PitcherLine(3).ER, 0);
  EXPECT_EQ(Rbi(), 0);
}

// Both cases send home a runner with one misplay base and no responsible pitcher, so the inning's
// error count alone decides: 1 gives no earned run, 0 gives one. The walk with the bases loaded
// forces him in, so the batter has his RBI either way.
TEST_F(EarnedRunsTest, AnErrorInTheInningKeepsARunnerWhoReachedOnItUnearned) {
  struct Case {
    const char* name;
    int inningErrors;
    int earned;
  };
  for (const Case& k : {Case{"error in the inning", 1, 0}, Case{"clean inning", 0, 1}}) {
    SetUp();
    Counts().InningErrors(2, 1) = k.inningErrors;
    game::Game().Play.Result = game::ResultCode::Walk;
    Counts().BaseSituation = game::BaseState::Loaded;
    PutRunner(3, 6, 1);
    Counts().RunnerResponsiblePitcher[3] = 0;  // reached on the error
    PutRunner(2, 5);
    PutRunner(1, 4);
    ScoreFrom(3);
    EXPECT_EQ(PitcherLine(2).R, 1) << k.name;
    EXPECT_EQ(PitcherLine(2).ER, k.earned) << k.name;
    EXPECT_EQ(Rbi(), 1) << k.name;
  }
}

TEST_F(EarnedRunsTest, TheRunnerPlacedOnSecondInExtraInningsIsChargedToNobody) {
  store::League().LeagueRules.ExtraInningsRunnerOn2nd = 1;
  Counts().Inning = 10;
  game::Game().Play.Result = game::ResultCode::Triple;
  PutRunner(2, 6);
  // Cleared after PutRunner, which fills in the pitchers itself. With both at 0 the team run and
  // the RBI still count, but no pitcher's line changes.
  Counts().RunnerChargedPitcher[2] = 0;
  Counts().RunnerResponsiblePitcher[2] = 0;
  ScoreFrom(2);
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(PitcherLine(2).R, 0);
  EXPECT_EQ(PitcherLine(2).ER, 0);
  EXPECT_EQ(Rbi(), 1);
}

// In the first case the starter left with 1 real out but 2 reconstructed ones, so one out was lost
// under him. Added to the 2 outs after the play it makes 3, and the inherited run is unearned. In
// the second case both numbers are 1, nothing was lost, and the run is earned.
TEST_F(EarnedRunsTest, OutsLostUnderThePredecessorCountForTheRelief) {
  struct Case {
    int reconstructedAtExit;
    int predecessorEarned;
  };
  constexpr int kReliever = 8;
  for (const Case& k : {Case{2, 0}, Case{1, 1}}) {
    SetUp();
    game::GameState& g = game::Game();
    g.PitchersUsedCount[2] = 2;
    g.PitchersUsed(2, 2) = kReliever;
    Counts().Fielders(2, 1) = kReliever;
    g.Runs.PitcherExitOuts(2, kPitcher) = 1;
    g.Runs.PitcherExitReconstructedOuts(2, kPitcher) = k.reconstructedAtExit;
    PutRunner(3, 6);  // inherited from the starter
    Counts().CurrentPitcher = kReliever;
    Counts().Outs = 1;
    Counts().OutsAfterPlay = 2;
    g.Play.Result = game::ResultCode::Single;
    ScoreFrom(3);
    EXPECT_EQ(PitcherLine(2).R, 1) << k.reconstructedAtExit;
    EXPECT_EQ(PitcherLine(2).ER, k.predecessorEarned) << k.reconstructedAtExit;
  }
}

TEST_F(EarnedRunsTest, AHomeRunMakesARunnerWithoutResponsiblePitcherEarnedInACleanInning) {
  struct Case {
    int inningErrors;
    int earned;
  };
  for (const Case& k : {Case{0, 1}, Case{1, 0}}) {
    SetUp();
    Counts().InningErrors(2, 1) = k.inningErrors;
    game::Game().Play.Result = game::ResultCode::HomeRun;
    PutRunner(3, 6, 1);
    Counts().RunnerResponsiblePitcher[3] = 0;
    PutRunner(1, 5, 2);
    ScoreFrom(3);
    EXPECT_EQ(PitcherLine(3).ER, k.earned) << k.inningErrors;
    // Only the runner from third has scored here, yet the 2 misplay bases of the runner on first
    // are already gone.
    EXPECT_EQ(Counts().RunnerMisplayBases[1], 0) << "a home run wipes the misplay counts";
  }
}

TEST_F(EarnedRunsTest, AWalkOffAfterAPassedBallTakesTheEarnedRunBack) {
  game::GameCounts& c = Counts();
  c.Inning = 9;
  c.BattingSide = 2;
  c.FieldingSide = 1;
  c.InningPassedBalls(1, 9) = 1;
  game::Game().Play.Result = game::ResultCode::Single;
  PutRunner(3, 6, 1);  // moved up on the passed ball
  ScoreFrom(3);
  EXPECT_TRUE(game::Game().GameOver);
  // Read from side 1, because the home side is batting and the visitors' pitcher gives up the run.
  EXPECT_EQ(Player(1, kPitcher).Pitching[2].R, 1);
  EXPECT_EQ(Player(1, kPitcher).Pitching[2].ER, 0);
  EXPECT_EQ(Player(1, kPitcher).Pitching[3].ER, 0);
  EXPECT_EQ(c.RunnerOnBase[4], 6) << "kept for the review";
}

TEST_F(EarnedRunsTest, TheReviewTakesBackOnlyRunsOfMisplayedInnings) {
  game::GameCounts& c = Counts();
  PutRunner(4, 6, 1);
  c.RunnerScoredMark[4] = 1;
  PitcherLine(2).ER = 5;
  PitcherLine(3).ER = 2;
  c.InningRuns(1, 1) = 1;
  // The inning has a run but no error or passed ball yet, so this first call must leave 5 and 2
  // alone. It also leaves the runner at home, where the second call finds him and takes one off
  // each line.
  ReviewEarnedRuns();
  EXPECT_EQ(PitcherLine(3).ER, 2) << "no misplay in the inning";
  c.InningErrors(2, 1) = 1;
  ReviewEarnedRuns();
  EXPECT_EQ(PitcherLine(2).ER, 4);
  EXPECT_EQ(PitcherLine(3).ER, 1);
}

// With the infield in there is no RBI. At normal depth a short ball is settled by a draw from 6,
// where 1 denies the RBI and 2 grants it; a long ball gives none and makes no draw.
TEST_F(EarnedRunsTest, AMisplayedGrounderAgainstADrawnInInfieldDrivesNoRunIn) {
  struct Case {
    game::InfieldAlignment infield;
    game::BallDepth depth;
    int draw;  // 0 when none is made
    int drawOf;
    int rbi;
  };
  for (const Case& k : {Case{game::InfieldAlignment::In, game::BallDepth::Medium, 0, 0, 0},
                        Case{game::InfieldAlignment::Normal, game::BallDepth::Short, 1, 6, 0},
                        Case{game::InfieldAlignment::Normal, game::BallDepth::Short, 2, 6, 1},
                        Case{game::InfieldAlignment::Normal, game::BallDepth::Long, 0, 0, 0}}) {
    SetUp();
    game::GameState& g = game::Game();
    g.Play.Result = game::ResultCode::GroundBallError;
    g.Play.Calls.Infield = k.infield;
    g.Play.HitDepth = k.depth;
    g.Play.FielderPosition = 6;
    g.Scoring.ThirdRunnerHeldFlag = k.infield == game::InfieldAlignment::In;
    Counts().Outs = 1;
    Counts().OutsAfterPlay = 2;
    Counts().BaseSituation = game::BaseState::Third;
    PutRunner(3, 6);
    test::ScriptedDraws draws;
    if (k.draw != 0) draws.Int(k.drawOf, k.draw);
    ScoreFrom(3);
    EXPECT_EQ(Rbi(), k.rbi) << Text(k.infield) << " " << Text(k.depth) << " " << k.draw;
  }
}

}  // namespace
}  // namespace zephra::engine
