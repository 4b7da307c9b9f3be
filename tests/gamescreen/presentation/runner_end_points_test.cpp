/*
 * Checks where SetRunnerEndPoints sends the batter and the runners for each kind of play result. A
 * test fills the game state, and the view where needed, makes the call once per case and reads
 * back the end points: BallLeft and BallTop for the batter, PathLeft(k) and PathTop(k) for the
 * runner from base k. A Top of 0 means that nobody was given an end point. Tests whose result
 * depends on chance install scripted draws before the call.
 */
#include "gamescreen/presentation/markers/runner_end_points.h"

#include <gtest/gtest.h>

#include "gamescreen/presentation/play_fixture.h"
#include "gamescreen/presentation/play_points.h"
#include "support/draws/scripted_display_draws.h"

namespace zephra::gamescreen {
namespace {

using game::ResultCode;

class RunnerEndPointsTest : public test::PlayFixture {
 protected:
  // Puts player slots 11, 12 and 13 on the occupied bases and 0 on the empty ones, so the base
  // situation and the runner slots agree.
  void Bases(game::BaseState state) {
    G().Counts.BaseSituation = state;
    for (int k = 1; k <= 3; ++k) G().Counts.RunnerOnBase[k] = game::Occupied(state, k) ? 10 + k : 0;
  }
};

TEST_F(RunnerEndPointsTest, WalkWithTheBasesLoadedMovesEveryoneUpOne) {
  G().Play.Result = ResultCode::Walk;
  Bases(game::BaseState::Loaded);
  SetRunnerEndPoints();
  EXPECT_EQ(BallLeft(), 13500);
  EXPECT_EQ(BallTop(), 7000);
  // Row k is the base after base k, with row 0 unused: the runner from first ends at second
  // (10000, 3500), the one from third at home (10000, 9900).
  constexpr int kNext[4][2] = {{0, 0}, {10000, 3500}, {6500, 7000}, {10000, 9900}};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(PathLeft(k), kNext[k][0]) << k;
    EXPECT_EQ(PathTop(k), kNext[k][1]) << k;
  }
}

// However the draw falls, the batter of a double play is 30 to 50 % of the
// way to first, and the forced runner from first runs.
TEST_F(RunnerEndPointsTest, GroundBallDoublePlayLeavesTheBatterShortOfFirst) {
  for (const float draw : {0.0f, 0.5f, 0.999f}) {
    // The view outlives a pass of the loop, so it is cleared to keep one draw's end points out of
    // the next.
    View() = {};
    G().Play.Result = ResultCode::GroundBall;
    G().Scoring.DoublePlayRecorded = true;
    Bases(game::BaseState::First);
    test::ScriptedDisplayDraws draws;
    draws.Uniform(draw);
    SetRunnerEndPoints();
    const double share = ShareToFirst(BallLeft());
    EXPECT_GE(share, 0.3 - 1e-3) << draw;
    EXPECT_LE(share, 0.5 + 1e-3) << draw;
    // The forced runner stops 60 % of the way from first to second: 5400 + 6000 = 11400 across,
    // and 2800 + 2100 - 200 = 4700 down.
    EXPECT_EQ(PathLeft(1), 0.4 * 13500 + 0.6 * 10000);
    EXPECT_EQ(PathTop(1), 0.4 * 7000 + 0.6 * 3500 - 200);
    EXPECT_EQ(PathTop(3), 0) << "a runner not forced keeps no end";
  }
}

TEST_F(RunnerEndPointsTest, FlyOutWithItsSpecialPhraseCanTakeTheBatterJustPastFirst) {
  G().Play.Result = ResultCode::FlyOut;
  G().Play.FlyPhraseFlag = 1;
  test::ScriptedDisplayDraws draws;
  draws.Uniform(0.999f);
  SetRunnerEndPoints();
  const double share = ShareToFirst(BallLeft());
  // This is the one out here where the batter may pass the base, by up to 3 % of the way.
  EXPECT_GT(share, 1.0);
  EXPECT_LE(share, 1.03 + 1e-3);
}

TEST_F(RunnerEndPointsTest, TwoOutLineDriveSendsEveryRunnerTwoThirdsOfTheWay) {
  G().Play.Result = ResultCode::LineOut;
  G().Play.OutsBeforePlay = 2;
  View().FielderPosition = View().HitLocation = 8;
  test::ScriptedDisplayDraws draws;
  // The script is answered in order: two uniform draws, then a 2 for the draw out of 3.
  draws.Uniform(0.5f).Uniform(0.5f).Int(3, 2);
  SetRunnerEndPoints();
  for (int k = 1; k <= 3; ++k) {
    const play::Point from = play::Base(k);
    const play::Point to = play::Base(k + 1);
    // The exact share is 65 %. Base(4) serves as home for the runner from third, and the result is
    // rounded with play::Whole before it is stored.
    EXPECT_EQ(PathLeft(k), play::Whole(0.35 * from.Left + 0.65 * to.Left)) << k;
    EXPECT_EQ(PathTop(k), play::Whole(0.35 * from.Top + 0.65 * to.Top)) << k;
  }
}

TEST_F(RunnerEndPointsTest, FoulTipMovesNobody) {
  G().Play.Result = ResultCode::Foul;
  View().FoulKind = game::FoulKind::Tip;
  Bases(game::BaseState::Loaded);
  test::ScriptedDisplayDraws draws;
  SetRunnerEndPoints();
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(PathTop(k), 0) << k;
  EXPECT_EQ(BallTop(), 0);
}

// A catcher dinged by the ball is drawn as a tip: nobody moves, and the
// play view (never the game) now calls it one.
TEST_F(RunnerEndPointsTest, CatcherDingedBecomesATipInTheViewOnly) {
  G().Play.Result = ResultCode::CatcherDinged;
  G().Play.Foul.Kind = game::FoulKind::Back;
  // The view is taken after the foul kind is set, so it starts from the game's Back and the change
  // to Tip must come from SetRunnerEndPoints.
  TakePlayView();
  Bases(game::BaseState::First);
  SetRunnerEndPoints();
  EXPECT_EQ(View().FoulKind, game::FoulKind::Tip);
  EXPECT_EQ(G().Play.Foul.Kind, game::FoulKind::Back);
  EXPECT_EQ(PathTop(1), 0);
}

TEST_F(RunnerEndPointsTest, WildPitchRunnersGoToTheirTargetBases) {
  G().Play.Result = ResultCode::WildPitch;
  // Only the runner from second has a target; 6500 is third base. The runner from first, with no
  // target, and the batter keep 0.
  G().Play.Steal.RunnerTargetBase[2] = 3;
  SetRunnerEndPoints();
  EXPECT_EQ(PathLeft(2), 6500);
  EXPECT_EQ(PathTop(1), 0);
  EXPECT_EQ(BallTop(), 0);
}

}  // namespace
}  // namespace zephra::gamescreen
