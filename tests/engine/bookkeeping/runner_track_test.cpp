/*
 * These tests drive two bookkeeping calculations from hand-set game state. The first fixture puts
 * two runners who have already scored on the track in Counts, calls AdvanceScoredRunnerTrack for
 * one play result, and then looks up where they ended. The second fixture fixes the outcome
 * chances and reads what ComputeRunProductionValue leaves in Outcome. Both calculations take their
 * input from the shared game state, so the result, bases, outs and runners have to be in place
 * before the call.
 */
#include "engine/bookkeeping/runner_track.h"

#include <gtest/gtest.h>

#include "engine/bookkeeping/run_production.h"
#include "support/fixtures/outcome_test.h"

namespace zephra::engine {
namespace {

// Identifies the two kept runners by the values 15 and 16 in RunnerOnBase, so a test can follow
// them wherever the track carries them.
class RunnerTrackTest : public test::OutcomeTest {
 protected:
  // Two runners who have scored this half inning, kept at 5 and 6.
  void SetUp() override {
    OutcomeTest::SetUp();
    game::GameCounts& c = game::Game().Counts;
    for (int position : {5, 6}) {
      // Position 5 holds 15 and position 6 holds 16. Kept searches for exactly these numbers, so
      // the two places must change together.
      c.RunnerOnBase[position] = position + 10;
      c.RunnerResponsiblePitcher[position] = kPitcher;
      c.RunnerMisplayBases[position] = 1;
      c.RunnerScoredMark[position] = 1;
    }
  }
  // Describes the bases through BaseSituation alone and leaves RunnerOnBase positions 1 to 3
  // untouched. The inputs are written first because the advance takes no arguments.
  void Advance(game::ResultCode result, game::BaseState bases, int outs = 0) {
    game::GameCounts& c = game::Game().Counts;
    game::Game().Play.Result = result;
    c.BaseSituation = bases;
    c.Outs = outs;
    AdvanceScoredRunnerTrack();
  }
  // The track positions of the two kept runners.
  std::pair<int, int> Kept() const {
    const game::GameCounts& c = game::Game().Counts;
    int first = 0;
    int second = 0;
    // Starts at 4, past the three bases. A runner who is not found is reported as 0, which none of
    // the expected pairs contain. A later match overrides an earlier one, so a copy left higher up
    // the track would show.
    for (int position = 4; position <= 20; ++position) {
      if (c.RunnerOnBase[position] == 15) first = position;
      if (c.RunnerOnBase[position] == 16) second = position;
    }
    return {first, second};
  }
};

TEST_F(RunnerTrackTest, ResultsMoveTheRunnersWhoScoredByTheirBases) {
  struct Case {
    game::ResultCode result;
    game::BaseState bases;
    int outs;
    std::pair<int, int> kept;
  };
  // A walk moves the pair when the bases are loaded but not with a lone runner on second. A double
  // moves them two bases (5 to 7) and a triple three (5 to 8). The grounders here leave them in
  // place, one because there are two outs and one with first and third occupied and nobody out.
  for (const Case& c : {Case{game::ResultCode::Walk, game::BaseState::Second, 0, {5, 6}},
                        Case{game::ResultCode::Walk, game::BaseState::Loaded, 0, {6, 7}},
                        Case{game::ResultCode::Double, game::BaseState::Empty, 1, {7, 8}},
                        Case{game::ResultCode::Triple, game::BaseState::Empty, 1, {8, 9}},
                        Case{game::ResultCode::GroundBall, game::BaseState::FirstSecond, 2, {5, 6}},
                        Case{game::ResultCode::GroundBall, game::BaseState::FirstThird, 0, {5, 6}},
                        Case{game::ResultCode::Strikeout, game::BaseState::Loaded, 0, {5, 6}},
                        Case{game::ResultCode::PopOutError, game::BaseState::Loaded, 1, {6, 7}}}) {
    // Each case moves the runners, so the fixture is set up again to start from 5 and 6. After the
    // loaded walk they would otherwise start at 6 and 7.
    SetUp();
    Advance(c.result, c.bases, c.outs);
    EXPECT_EQ(Kept(), c.kept) << Text(c.result) << " " << Text(c.bases);
  }
}

// A grounder forcing the run home moves the kept runners a base, one more
// base ahead of the half inning without misplays.
TEST_F(RunnerTrackTest, AGrounderWithTheForceOnAddsAMisplayBase) {
  Advance(game::ResultCode::GroundBall, game::BaseState::FirstSecond, 1);
  const game::GameCounts& c = game::Game().Counts;
  EXPECT_EQ(Kept(), std::make_pair(6, 7));
  // The runner from position 5 arrives with his one misplay base and gains another, 1 + 1 = 2. His
  // other fields must travel with him, and the position he left must read 0.
  EXPECT_EQ(c.RunnerMisplayBases[6], 2);
  EXPECT_EQ(c.RunnerResponsiblePitcher[7], kPitcher);
  EXPECT_EQ(c.RunnerScoredMark[7], 1);
  EXPECT_EQ(c.RunnerOnBase[5], 0);
}

TEST_F(RunnerTrackTest, AFlyBallMovesThemOnlyWhenDeep) {
  game::Game().Play.HitDepthDetail = game::BallDepth::Medium;
  Advance(game::ResultCode::FlyOut, game::BaseState::Empty, 0);
  EXPECT_EQ(Kept(), std::make_pair(5, 6));
  // No reset is needed before the second fly, because the medium one left the runners at 5 and 6.
  game::Game().Play.HitDepthDetail = game::BallDepth::LongPlus;
  Advance(game::ResultCode::FlyOut, game::BaseState::Empty, 0);
  EXPECT_EQ(Kept(), std::make_pair(6, 7));
}

TEST_F(RunnerTrackTest, AHomeRunClearsEveryMisplayBase) {
  // Adds a misplay base at position 2, so the loop below covers a runner still on base as well as
  // the two who scored.
  game::Game().Counts.RunnerMisplayBases[2] = 1;
  Advance(game::ResultCode::HomeRun, game::BaseState::Second, 0);
  for (int bases : game::Game().Counts.RunnerMisplayBases) EXPECT_EQ(bases, 0);
  EXPECT_EQ(Kept(), std::make_pair(5, 6));
}

class RunProductionTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    // Chances are on a scale ten times the percentages expected below: the 30 gives the batter's
    // 3.
    Chances() = {250, 50, 5, 30, 90, 10, 200};
  }
};

TEST_F(RunProductionTest, WithTheBasesEmptyOnlyTheBatterCanScore) {
  ComputeRunProductionValue();
  const game::OutcomeState& o = game::Game().Outcome;
  EXPECT_DOUBLE_EQ(o.RunValues[1], 3);
  EXPECT_DOUBLE_EQ(o.RunProductionPercent, 3);
}

// A fast runner on first with two outs scores on the triples and on most doubles.
TEST_F(RunProductionTest, ARunnerOnFirstScoresOnExtraBaseHits) {
  game::GameCounts& c = game::Game().Counts;
  c.RunnerOnBase[1] = 5;
  c.Outs = 2;
  // RunnerOnBase[1] holds roster slot 5, so the running rating has to be set on that same slot.
  store::Sides().SidePlayers(1, 5).BaseRun = 10;
  ComputeRunProductionValue();
  const game::OutcomeState& o = game::Game().Outcome;
  // Worked through, 10/11 * 0.4 + 0.6 is about 0.964, so the 50 contributes about 48.2. With the 5
  // added and divided by ten, the runner is worth about 5.32. The batter's value moves to entry 2
  // because the runner takes entry 1.
  EXPECT_DOUBLE_EQ(o.RunValues[1], (5 + 50 * (10.0 / 11 * 0.4 + 0.6)) / 10);
  EXPECT_DOUBLE_EQ(o.RunValues[2], 3);
  EXPECT_DOUBLE_EQ(o.RunProductionPercent, o.RunValues[1] + 3);
}

// With fewer than two outs the runner on third also scores on outs in play:
// more on fly balls, more for a fast runner.
TEST_F(RunProductionTest, TheRunnerOnThirdScoresOnOutsInPlay) {
  game::GameCounts& c = game::Game().Counts;
  c.RunnerOnBase[3] = 6;
  c.Outs = 2;
  ComputeRunProductionValue();
  const double twoOuts = game::Game().Outcome.RunValues[1];
  EXPECT_DOUBLE_EQ(twoOuts, 25);
  c.Outs = 1;
  ComputeRunProductionValue();
  const double oneOut = game::Game().Outcome.RunValues[1];
  // The third out no longer ends the chance, so outs in play must add more than 15 points to the
  // 25, giving a value above 40.
  EXPECT_GT(oneOut, twoOuts + 15);
  store::Sides().SidePlayers(1, 6).BaseRun = 10;
  ComputeRunProductionValue();
  EXPECT_GT(game::Game().Outcome.RunValues[1], oneOut);
  EXPECT_LE(game::Game().Outcome.RunProductionPercent, 100);
}

}  // namespace
}  // namespace zephra::engine
