/*
 * Checks where a hit ball is drawn to land, how high the fence stands there and which fielders are
 * sent along as backups. The fixture fills the shared drawing state with fence lines and location
 * spots; a test then describes the play, calls one of the finders and reads the answer back from
 * the shared animation state. Tests that repeat a call fifty times leave the random draws free and
 * assert only bounds, while the landing-share test fixes the draws and asserts exact positions.
 */
#include "gamescreen/presentation/ball_targets.h"

#include <gtest/gtest.h>

#include "gamescreen/field/drawing_state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/animation_test.h"
#include "gamescreen/presentation/steady_display_draws.h"

namespace zephra::gamescreen {
namespace {

using game::ResultCode;

class BallTargetsTest : public test::AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    AnimationState& a = Animation();
    a.FieldScaleHeight = a.FieldScaleWidth = 1;
    a.DisplayValue = 200;
    DrawingState& d = Drawing();
    // Each fence point gets its own height, so a wrong index shows up as a wrong number: point 8
    // is third in the list and has its bottom at 1200 and its top at 1000.
    constexpr int kFence[] = {70, 78, 8, 89, 90};
    for (int i = 0; i < 5; ++i) {
      d.FenceBottomTop[kFence[i]] = 1000 + 100 * i;
      d.FenceTopTop[kFence[i]] = 800 + 100 * i;
    }
    for (int p = 1; p <= 9; ++p) {
      const TwipsRect r = GameScreen().Get(Item("DlabPicture", p)).Rect;
      d.LocationSpotLeft[p] = static_cast<int>(r.Left);
      d.LocationSpotTop[p] = static_cast<int>(r.Top);
    }
    d.LocationSpotLeft[30] = 13600;
    d.LocationSpotTop[30] = 6050;
    d.LocationSpotLeft[43] = 12500;
    d.LocationSpotTop[43] = 5000;
    d.LocationSpotLeft[70] = 3200;
    d.LocationSpotTop[70] = 2800;
  }
  // Resets every marker target to -1, so that after a finder has run, any other value means that
  // fielder was sent somewhere.
  void Place(int fielder, int location, ResultCode result) {
    ShownPlay().FielderPosition = fielder;
    ShownPlay().HitLocation = location;
    ShownPlay().AnimResultCode = result;
    game::Game().Play.Result = result;
    for (int p = 1; p <= 9; ++p) {
      Animation().FielderMarkerLeft[p] = -1;
      Animation().FielderMarkerTop[p] = -1;
    }
  }
};

TEST_F(BallTargetsTest, FenceLineByLocation) {
  // The copy proves that a hit to area 8 leaves the stored fence line untouched, unlike area 7
  // below, which writes its own entry.
  const DrawingState before = Drawing();
  ShownPlay().HitLocation = 8;
  FindHitFenceLine();
  EXPECT_EQ(Drawing().FenceBottomTop, before.FenceBottomTop);
  EXPECT_DOUBLE_EQ(Animation().HitFenceLine, 1200);
  EXPECT_DOUBLE_EQ(Animation().HitFenceBottomTop, 1200 - 100);
  EXPECT_DOUBLE_EQ(Animation().HitFenceTopTop, 1000 - 100);

  ShownPlay().HitLocation = 7;
  FindHitFenceLine();
  // Area 7's foot takes the blend of the fence tops at 70 and 78.
  EXPECT_EQ(Drawing().FenceBottomTop[7], (800 + 3 * 900) / 4);
  EXPECT_DOUBLE_EQ(Animation().HitFenceLine, (1000 + 3 * 1100) / 4.0);
  EXPECT_DOUBLE_EQ(Animation().HitFenceSpotTop, (800 + 3 * 900) / 4);
}

// A pop-up at 43 is backed up by the right fielder alone; at 64 by all three.
TEST_F(BallTargetsTest, PopUpBackups) {
  Place(4, 43, ResultCode::PopOut);
  FindInfieldBallTarget();
  EXPECT_EQ(Animation().BallPathKind, BallPath::Air);
  for (int p = 1; p <= 9; ++p) EXPECT_EQ(Animation().FielderMarkerLeft[p] != -1, p == 9) << p;

  Drawing().LocationSpotLeft[64] = 9000;
  Place(6, 64, ResultCode::PopOut);
  FindInfieldBallTarget();
  for (int p = 1; p <= 9; ++p) EXPECT_EQ(Animation().FielderMarkerLeft[p] != -1, p >= 7) << p;
}

TEST_F(BallTargetsTest, GrounderAlongTheLineStaysFair) {
  for (int i = 0; i < 50; ++i) {
    Place(3, 30, ResultCode::GroundBall);
    FindInfieldBallTarget();
    // The spot is at 13600 and the display value is 200, so no draw may put the ball to the right
    // of 13590.
    EXPECT_LE(Animation().BallTargetLeft, 13600 - 0.05 * 200);
    EXPECT_EQ(Animation().BallPathKind, BallPath::Ground);
  }
}

TEST_F(BallTargetsTest, LeftFielderOnTheLineStaysLeftOfHalfway) {
  for (int i = 0; i < 50; ++i) {
    Place(7, 70, ResultCode::Double);
    Animation().BallTargetTop = 2000;
    FindOutfieldBallTarget();
    // The bound is 3600, midway between 4000 and the hit's spot at 3200.
    EXPECT_LE(Animation().BallTargetLeft, (4000 + 3200) / 2.0);
    EXPECT_GE(Animation().BallTargetLeft, 1);
  }
}

// The share of the way from the centre fielder's spot (10000) to the hit's
// (6000) by the result, its depth and the line out's told kind, with every
// uniform draw at 0.5 (share 0.875 before the cuts) and no chance drawn.
TEST_F(BallTargetsTest, OutfieldLandingShareByResult) {
  struct Case {
    ResultCode Result;
    game::BallDepth Detail;
    int LineOutVariant;
    double Share;
  };
  // The expected lefts are 7550, 8950, 6500 and 8250. For the fly out, 0.875 * 0.7 = 0.6125 of the
  // 4000 twips gives 10000 - 2450.
  const Case cases[] = {
      {ResultCode::FlyOut, game::BallDepth::Medium, 0, 0.875 * 0.7},
      {ResultCode::Double, game::BallDepth::Short, 0, 0.875 * 0.3},
      {ResultCode::LineOut, game::BallDepth::Medium, 0, 0.875},
      {ResultCode::LineOut, game::BallDepth::None, 1, 0.875 * 0.5},
  };
  Drawing().LocationSpotLeft[78] = 6000;
  Drawing().LocationSpotTop[78] = 1500;
  test::SteadyDisplayDraws draws;
  for (const Case& c : cases) {
    Place(8, 78, c.Result);
    ShownPlay().HitDepthDetail = c.Detail;
    ShownPlay().LineOutVariantFlag = c.LineOutVariant;
    // Place leaves the ball's top alone, so it is set again before each call.
    Animation().BallTargetTop = 2000;
    FindOutfieldBallTarget();
    EXPECT_NEAR(Animation().BallTargetLeft, 10000 - 4000 * c.Share, 1e-6)
        << static_cast<int>(c.Result) << " variant " << c.LineOutVariant;
  }
}

TEST_F(BallTargetsTest, CatchersBallStaysNearHisSpot) {
  for (int i = 0; i < 50; ++i) {
    Place(2, 2, ResultCode::PopOut);
    FindInfieldBallTarget();
    EXPECT_LE(std::abs(Animation().BallTargetLeft - 10000), 1500);
  }
}

}  // namespace
}  // namespace zephra::gamescreen
