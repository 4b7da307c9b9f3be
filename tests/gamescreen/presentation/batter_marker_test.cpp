#include "gamescreen/presentation/markers/batter_marker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gamescreen/presentation/play_fixture.h"
#include "gamescreen/presentation/play_points.h"
#include "support/draws/scripted_display_draws.h"

namespace zephra::gamescreen {
namespace {

using game::ResultCode;

class BatterMarkerTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    View().Cues.PlayMarkerCode[kLine] = 199;
    store::Setup().DiamondSize = 0;
  }
  static TwipsRect Rect(const char* name) { return GameScreen().Get(name).Rect; }
};

TEST_F(BatterMarkerTest, TrotStepsByResult) {
  G().Play.Result = ResultCode::Single;
  EXPECT_DOUBLE_EQ(BaseTrotSteps(), 55);
  G().Play.Result = ResultCode::HomeRun;
  EXPECT_DOUBLE_EQ(BaseTrotSteps(), 75);
  store::Setup().ChalkBoardScale = 200;
  EXPECT_DOUBLE_EQ(BaseTrotSteps(), 75 * 1.3);
}

// On a home run every runner and the batter reach their ends; the fielders
// stay and the runners who scored stay in sight.
TEST_F(BatterMarkerTest, HomeRunTrotBringsEveryRunnerHome) {
  G().Play.Result = ResultCode::HomeRun;
  game::PlayLineCues& cues = View().Cues;
  for (int k = 1; k <= 3; ++k) {
    cues.PlayPathLeft(kLine, k) = 10000;
    cues.PlayPathTop(kLine, k) = 9900;
  }
  cues.PlayBallLeft[kLine] = 13500;
  cues.PlayBallTop[kLine] = 7000;
  cues.PlayThrowLeft(kLine, 5) = 100;
  cues.PlayThrowTop(kLine, 5) = 100;
  AnimateBaseTrot();
  for (int k = 1; k <= 3; ++k) {
    const TwipsRect r = Rect(Item("RunnerLabelPicture", k).c_str());
    EXPECT_NEAR(r.Left, 10000, 1) << k;
    EXPECT_NEAR(r.Top, 9900, 1) << k;
    EXPECT_TRUE(GameScreen().Get(Item("RunnerLabel2", k)).Visible) << k;
  }
  EXPECT_NEAR(Rect("BatterLabelPicture(1)").Left, 13500, 1);
  EXPECT_NEAR(Rect("BatterLabelPicture(1)").Top, 7000, 1);
  EXPECT_DOUBLE_EQ(Rect("DlabPicture(5)").Left, 7000);
  EXPECT_EQ(Replay().ReplayFrameCount, 75);
}

// A runner whose step is 10 twips or less never moves; on other results a
// runner who scores is hidden at the end.
TEST_F(BatterMarkerTest, SmallRunnerStepsAreNotDrawnAndScorersLeave) {
  G().Play.Result = ResultCode::Single;
  game::PlayLineCues& cues = View().Cues;
  cues.PlayPathLeft(kLine, 1) = 13500 + 500;  // 9.1 twips a step over 55
  cues.PlayPathTop(kLine, 1) = 7000 - 500;
  cues.PlayPathLeft(kLine, 3) = 10000;
  cues.PlayPathTop(kLine, 3) = 9900;
  AnimateBaseTrot();
  EXPECT_DOUBLE_EQ(Rect("RunnerLabelPicture(1)").Left, 13500);
  EXPECT_FALSE(GameScreen().Get("RunnerLabel2(3)").Visible);
  EXPECT_FALSE(GameScreen().Get("RunnerLabelPicture(3)").Visible);
}

// A grounder's batter already level with his end holds, unless the remote
// forced the home-run trot: then he moves on every step.
TEST_F(BatterMarkerTest, ForcedTrotMovesTheBatterEveryStep) {
  G().Play.Result = ResultCode::GroundBall;
  View().Cues.PlayBallLeft[kLine] = 13500;
  View().Cues.PlayBallTop[kLine] = 9900;
  AnimateBaseTrot();
  EXPECT_DOUBLE_EQ(Rect("BatterLabelPicture(1)").Left, 10800);
  EXPECT_EQ(Replay().ReplayFrameCount, 0);
  Animation().HomeRunTrotForced = true;
  AnimateBaseTrot();
  EXPECT_NEAR(Rect("BatterLabelPicture(1)").Left, 13500, 1);
  EXPECT_EQ(Replay().ReplayFrameCount, 55);
}

// Two out: the runner from second ends 1.1 x f + 0.2 of the way home with f
// at least 0.17; the batter turns past first toward second.
TEST_F(BatterMarkerTest, TwoOutSingleTurn) {
  G().Play.Result = ResultCode::Single;
  G().Counts.Outs = 2;
  G().Scoring.RunnerPlayerSlots[2] = 5;
  {
    test::ScriptedDisplayDraws draws;
    draws.Uniform(0).Uniform(0).Int(10, 1);  // batter: f 0.15, no speed bonus
    draws.Uniform(0).Uniform(0).Int(10, 1);  // runner from second: f 0.17
    AnimateSingleTurn();
  }
  const double f = 1.1 * 0.17 + 0.2;
  EXPECT_EQ(PathLeft(2), play::Whole(f * 10000 + (1 - f) * 6500));
  EXPECT_EQ(PathTop(2), play::Whole(f * 9900 + (1 - f) * 7000 - 100));
  EXPECT_EQ(BallLeft(), play::Whole(0.15 * 10000 + 0.85 * 13500));
  EXPECT_EQ(BallTop(), play::Whole(0.15 * 3500 + 0.85 * 7000 - 100));
  EXPECT_TRUE(Animation().BatterReachedFirst);
  EXPECT_EQ(Replay().ReplayFrameCount, 10);
  EXPECT_NEAR(Rect("RunnerLabelPicture(2)").Left, PathLeft(2), 1);
  // Once a pitch.
  AnimateSingleTurn();
  EXPECT_EQ(Replay().ReplayFrameCount, 10);
}

// The internet remote never draws a double's batter going back toward first.
TEST_F(BatterMarkerTest, RemoteDoubleNeverPullsTheBatterBack) {
  G().IsInternetClient = true;
  G().Play.Result = ResultCode::Double;
  GameScreen().Move("BatterLabelPicture(1)", 11000, 5000);  // past first, above it
  Animation().MarkerMoveLeft = 12000;
  Animation().MarkerMoveTop = 6000;
  MoveBatterMarker();
  EXPECT_DOUBLE_EQ(Rect("BatterLabelPicture(1)").Left, 11000);
  Animation().MarkerMoveLeft = 10500;
  Animation().MarkerMoveTop = 4000;
  MoveBatterMarker();
  EXPECT_DOUBLE_EQ(Rect("BatterLabelPicture(1)").Left, 10500);
  G().IsInternetClient = false;
}

}  // namespace
}  // namespace zephra::gamescreen
