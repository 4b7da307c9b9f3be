#include "gamescreen/presentation/pitch_animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/animation_test.h"
#include "gamescreen/presentation/replay_store.h"
#include "store/basics/random.h"

namespace zephra::gamescreen {
namespace {

using game::ResultCode;

class PitchAnimationTest : public test::AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    Animation().FieldScaleHeight = 1;
    Animation().AnimSpeedFactor = 0.8;
    Animation().AnimPlayLine = 1;
    game::Game().Play.Result = ResultCode::Strike;
    game::Game().Step.PitchSpeed = 90;
  }
  // The ball's centre-line end at the catcher.
  double CatcherLeft() const { return 10000 + 200 - 90; }
};

TEST_F(PitchAnimationTest, StepCountBySpeedAndFactor) {
  store::Setup().DiamondSize = 0;
  // A 95 mph pitch takes 85/95 x 0.8 of the distance's count.
  EXPECT_EQ(PitchStepCount(4000, 95, 1.0), static_cast<int>(std::floor(4000 * 0.015 * 85.0 / 95 * 0.8)));
  // Outside 51..119 the speed changes nothing.
  EXPECT_EQ(PitchStepCount(4000, 120, 1.0), 60);
  EXPECT_EQ(PitchStepCount(4000, 0, 1.0), 60);
  // A short pitch at the fastest factor still takes five steps.
  EXPECT_EQ(PitchStepCount(100, 95, 0.4), 5);
  store::Setup().DiamondSize = 1;
  EXPECT_EQ(PitchStepCount(4000, 120, 1.0), 48);
}

TEST_F(PitchAnimationTest, StrikeEndsAtTheCatcherFrameByFrame) {
  AnimatePitch();
  const TwipsRect ball = GameScreen().Get("Ball").Rect;
  EXPECT_NEAR(ball.Top, 10000, 1e-6);
  EXPECT_NEAR(ball.Left, CatcherLeft(), 50);
  EXPECT_GE(Animation().AnimStepCount, 5);
  // A frame for each step and one after the speed label.
  EXPECT_EQ(Replay().ReplayFrameCount, Animation().AnimStepCount + 1);
  EXPECT_EQ(waiter_.Sleeps, Replay().ReplayFrameCount + 1);  // and the 250 ms before the throw
  EXPECT_TRUE(Animation().PlayAnimationShown);
}

// With effect sounds the pitch stops at the speed label: no last frame,
// and no roll of a wild pitch.
TEST_F(PitchAnimationTest, EffectVolumeEndsAtTheRadarLabel) {
  store::Setup().Volume0 = 50;
  store::Setup().GameDisplayOptionPitchSpeedRadar = 1;
  game::Game().Play.Result = ResultCode::WildPitch;
  AnimatePitch();
  EXPECT_EQ(Replay().ReplayFrameCount, Animation().AnimStepCount - 1);
  EXPECT_TRUE(GameScreen().Get("PitchSpeedRadarOnField").Visible);
  EXPECT_LT(GameScreen().Get("Ball").Rect.Top, 10000 + 150 + 1);
}

TEST_F(PitchAnimationTest, WildPitchRollsAwayInsideThePark) {
  game::Game().Play.Result = ResultCode::WildPitch;
  for (int i = 0; i < 20; ++i) {
    GameScreen().Move("Ball", 10000, 6200);
    AnimatePitch();
    EXPECT_LE(GameScreen().Get("Ball").Rect.Top, 11118 - Animation().DisplayValue + 1e-6);
    EXPECT_GE(Animation().AnimStepCount, 5);
  }
}

TEST_F(PitchAnimationTest, RadarCaptionAndTip) {
  store::Setup().GameDisplayOptionPitchSpeedRadar = 1;
  game::Game().Step.PitchSpeed = 95;
  Animation().DisplayValue = 200;
  ShowPitchSpeedRadar();
  const ControlEntry& radar = GameScreen().Get("PitchSpeedRadarOnField");
  EXPECT_EQ(radar.Caption, " 95 ");
  EXPECT_EQ(radar.ToolTip, "  Pitch Speed: 95  ");
  EXPECT_TRUE(radar.Visible);
  // Two units below the catcher's frame, centred on it.
  EXPECT_DOUBLE_EQ(radar.Rect.Top, 10000 + 250 + 400);
  EXPECT_DOUBLE_EQ(radar.Rect.Left, 10000 + 200 - 250);
  // Kept 100 above the park's bottom.
  Animation().DisplayValue = 600;
  ShowPitchSpeedRadar();
  EXPECT_DOUBLE_EQ(GameScreen().Get("PitchSpeedRadarOnField").Rect.Top, 11118 - 250 - 100);
}

// The batter-runner's mark of the last play never reaches the next pitch:
// left set, every later grounder would hold the batter at the plate.
TEST_F(PitchAnimationTest, AnAnimatedPitchStartsTheBatterAtThePlate) {
  Animation().BatterReachedFirst = true;
  AnimatePitch();
  EXPECT_FALSE(Animation().BatterReachedFirst);
  // The pitcher's own pickoff throw is no pitch: the mark stays.
  Animation().BatterReachedFirst = true;
  game::Game().Play.Calls.Strategy = game::PitchStrategy::Pickoff;
  game::Game().Play.Result = ResultCode::Pickoff;
  AnimatePitch();
  EXPECT_TRUE(Animation().BatterReachedFirst);
}

TEST_F(PitchAnimationTest, PitchersPickoffThrowDrawsNothing) {
  game::Game().Play.Calls.Strategy = game::PitchStrategy::Pickoff;
  game::Game().Play.Result = ResultCode::Pickoff;
  AnimatePitch();
  EXPECT_EQ(Replay().ReplayFrameCount, 0);
  EXPECT_FALSE(Animation().PlayAnimationShown);
  game::Game().Play.Result = ResultCode::CatcherPickoff;
  AnimatePitch();
  EXPECT_GT(Replay().ReplayFrameCount, 0);
}

// The intentional walk clears the view's marker codes and writes the lead
// points there; the game's own cues stay as they were.
TEST_F(PitchAnimationTest, AnimationWritesOnlyThePlayView) {
  game::CurrentPlay& play = game::Game().Play;
  play.Result = ResultCode::IntentionalWalk;
  play.Cues.PlayMarkerCode[1] = 1;
  play.Cues.PlayMarkerCode[2] = 13;
  TakePlayView();
  const game::PlayLineCues before = play.Cues;
  AnimatePitch();
  EXPECT_EQ(ShownPlay().Cues.PlayMarkerCode[2], 0);
  EXPECT_GT(ShownPlay().Cues.PlayPathLeft(1, 1), 12000);
  EXPECT_LT(ShownPlay().Cues.PlayPathLeft(1, 1), 13600);
  EXPECT_EQ(play.Cues.PlayMarkerCode[2], 13);
  EXPECT_EQ(play.Cues.PlayPathLeft(1, 1), before.PlayPathLeft(1, 1));
}

// The animation draws from the display generator alone.
TEST_F(PitchAnimationTest, GameGeneratorUntouched) {
  store::SeedRandom(5);
  const int expected = store::RandomInt(1000);
  store::SeedRandom(5);
  game::Game().Play.Result = ResultCode::WildPitch;
  AnimatePitch();
  EXPECT_EQ(store::RandomInt(1000), expected);
}

}  // namespace
}  // namespace zephra::gamescreen
