/*
 * Checks how a play is turned into a ball animation: how many steps it takes, which kind of flight
 * is drawn, how high the ball stands at each step, and what an entire run leaves behind. The tests
 * set up two states, the game's own play through G().Play and the shown copy through View(), then
 * read results from View() and Animation(). TakePlayView fills the view from the game's play and
 * the animation marks, so it has to run after the play is set and before AnimatePlay. Random draws
 * are scripted where exact numbers are expected.
 */
#include "gamescreen/presentation/play_animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "game/parts/lines/animation_marks.h"
#include "gamescreen/presentation/ball_flight.h"
#include "gamescreen/presentation/ball_height.h"
#include "gamescreen/presentation/play_fixture.h"
#include "support/draws/scripted_display_draws.h"

namespace zephra::gamescreen {
namespace {

using game::ResultCode;

// Adds nothing to the fixture. The name groups these tests, and the set-up and the static
// accessors are inherited.
class PlayAnimationTest : public test::PlayFixture {};

TEST_F(PlayAnimationTest, StepCountByDistanceArcAndKind) {
  AnimationState& a = Animation();
  // The factor 0.8 is the last multiplier in the first two expected counts, so a step count that
  // ignored the speed setting would fail here.
  a.AnimSpeedFactor = 0.8;
  a.BallArcHeight = -1000;
  View().AnimResultCode = ResultCode::Single;
  {
    test::ScriptedDisplayDraws draws;
    draws.Uniform(0).Uniform(0);
    // Worked through: 8700 / 80 = 108.75, times 0.9 and 0.8 is 78.3, cut to 78 by the cast. With
    // both uniform draws at 0 the expected value has no random term.
    EXPECT_EQ(PlayStepCount(8000), static_cast<int>((8000 + 700) / 80.0 * 0.9 * 0.8));
  }
  // A foul tip: R(10) + 8 steps, drawn as the catcher's pop-up.
  G().Play.Result = ResultCode::Foul;
  View().FoulKind = game::FoulKind::Tip;
  View().AnimResultCode = ResultCode::PopOut;
  View().FielderPosition = 2;
  {
    // Each script lives in its own block, so its answers are gone before the next one is
    // installed.
    test::ScriptedDisplayDraws draws;
    draws.Int(10, 3).Uniform(0).Uniform(0).Uniform(0).Uniform(0);
    // The draw of 3 plus 8 gives 11 steps; 11 x 1.1 x 1.1 x 0.8 = 10.648, cut to 10. The distance
    // of 8000 has no part in this count, unlike the single above.
    EXPECT_EQ(PlayStepCount(8000), static_cast<int>(11 * 1.1 * 1.1 * 0.8));
  }
  // No way to go and no arc: the least count.
  G().Play.Result = ResultCode::Strikeout;
  View().AnimResultCode = ResultCode::Strikeout;
  a.BallArcHeight = 0;
  test::ScriptedDisplayDraws draws;
  draws.Uniform(0).Uniform(0);
  EXPECT_EQ(PlayStepCount(0), 5);
}

// One play and the flight it must be drawn as. The name is printed on failure, since all the cases
// share the same three checks.
struct KindCase {
  const char* name;
  // Runs after the play and the view are cleared, so a case names just the fields that matter to
  // it. The lambdas need no capture because G() and View() are static.
  std::function<void()> set;
  ResultCode kind;
  int fielder;
  game::BallDepth depth;
};

TEST_F(PlayAnimationTest, FlightKindByResult) {
  using game::BattedBall;
  const KindCase cases[] = {
      {"foul fouled back", [] { G().Play.Result = ResultCode::Foul; View().FoulKind = game::FoulKind::Back; },
       ResultCode::PopOut, 2, game::BallDepth::None},
      {"high-hop single",
       [] {
         G().Play.Result = ResultCode::Single;
         G().Play.BattedBallType = BattedBall::HighHop;
       },
       ResultCode::GroundBall, 6, game::BallDepth::Short},
      {"single off the wall",
       [] {
         G().Play.Result = ResultCode::Single;
         G().Play.BattedBallType = BattedBall::OffWall;
       },
       ResultCode::FlyOut, 6, game::BallDepth::None},
      {"dropped foul in left", [] { G().Play.Result = ResultCode::FoulError; View().FielderPosition = 7; },
       ResultCode::FlyOut, 7, game::BallDepth::None},
      {"dropped foul at first", [] { G().Play.Result = ResultCode::FoulError; View().FielderPosition = 3; },
       ResultCode::PopOut, 3, game::BallDepth::None},
      {"infield collision double",
       [] {
         G().Play.Result = ResultCode::Double;
         View().Double = game::DoubleKind::InfieldCollision;
       },
       ResultCode::GroundBall, 6, game::BallDepth::None},
      {"bunted strike three",
       [] {
         G().Play.Result = ResultCode::Strikeout;
         View().BuntOn = true;
       },
       ResultCode::PopOut, 6, game::BallDepth::None},
  };
  for (const KindCase& c : cases) {
    G().Play = {};
    View() = {};
    // Position 6 is the starting value, so a case expecting 6 shows that the fielder was left
    // alone, while the foul back expecting 2 shows that he was replaced by the catcher.
    View().FielderPosition = 6;
    // Has to follow the resets and the default fielder: the dropped fouls set their own position,
    // 7 or 3, and that choice decides between a fly and a pop-up.
    c.set();
    ChooseFlightKind();
    EXPECT_EQ(View().AnimResultCode, c.kind) << c.name;
    EXPECT_EQ(View().FielderPosition, c.fielder) << c.name;
    EXPECT_EQ(View().HitDepth, c.depth) << c.name;
  }
}

TEST_F(PlayAnimationTest, FlyBallArcRisesThenFallsToTheGround) {
  AnimationState& a = Animation();
  View().AnimResultCode = ResultCode::FlyOut;
  a.AnimStepCount = 10;
  // Heights are negative because top coordinates grow downward on the screen, so -3000 is an arc
  // above the ground.
  a.BallArcHeight = -3000;
  for (int s = 1; s <= 10; ++s) {
    a.AnimStep = s;
    EXPECT_EQ(BallHeightAtStep(), 0);
    const double r = s / 10.0;
    // The rise covers the first half and the fall the rest. Step 4 has r = 0.4 and gives 0.8^0.85,
    // about 0.827; step 5 is already on the falling branch with 1 - 0.5^5 = 0.969; step 9 gives
    // about 0.410. The last step is exactly 0, where the ball lands.
    const double expected = s == 10 ? 0 : r < 0.5 ? std::pow(r / 0.5, 0.85) : 1 - std::pow(r, 5);
    EXPECT_NEAR(a.PathRatio, expected, 1e-12) << s;
  }
  // The arc itself is cleared on the last step, not just the ratio, so no height remains once the
  // ball is down.
  EXPECT_EQ(a.BallArcHeight, 0);
}

TEST_F(PlayAnimationTest, BloopRollsTheLastSixteenPercent) {
  AnimationState& a = Animation();
  View().AnimResultCode = ResultCode::Single;
  G().Play.BattedBallType = game::BattedBall::Bloop;
  a.BallPathKind = BallPath::Mix;
  a.AnimStepCount = 50;
  test::ScriptedDisplayDraws draws;
  // A single answer is scripted for all 50 steps, because the arc is drawn once, on the first
  // step, and then kept. The draw of 100 gives the height of -1600 checked below.
  draws.Int(500, 100);
  for (int s = 1; s <= 50; ++s) {
    a.AnimStep = s;
    BallHeightAtStep();
    if (s == 1) {
      EXPECT_DOUBLE_EQ(a.BallArcHeight, -1600);
    }
    // 84 percent of 50 steps is 42, so the ball is in the air through step 42 and has a ratio of
    // 0, rolling, from step 43 on.
    EXPECT_EQ(a.PathRatio == 0, s > 42) << s;
  }
}

// Hops by depth and description, never more than one per six steps.
TEST_F(PlayAnimationTest, GrounderHops) {
  struct HopCase {
    game::BallDepth depth;
    int weak;
    int steps;
    // The answer scripted for RandomInt(2) on a weak grounder; 0 means no such answer is scripted.
    int weakDraw;
    int bounces;
  };
  // With 40 steps the cap is 40 / 6 = 6 hops, which leaves the medium grounder's 5 or 4 untouched.
  // With 20 steps it is 3, so the same draw of 2 that gave 5 hops is cut to 3.
  const HopCase cases[] = {
      {game::BallDepth::LongPlus, 0, 40, 0, 1},
      {game::BallDepth::Medium, 1, 40, 2, 5},
      {game::BallDepth::Medium, 1, 40, 1, 4},
      {game::BallDepth::Medium, 1, 20, 2, 3},
  };
  AnimationState& a = Animation();
  for (const HopCase& c : cases) {
    View().AnimResultCode = ResultCode::GroundBall;
    View().HitDepth = c.depth;
    G().Play.WeakGrounderFlag = c.weak;
    // The hops are laid out once per grounder and this flag records that it was done. Without
    // clearing it the later cases would keep the first case's hops.
    a.BounceSetupDone = false;
    a.AnimStepCount = c.steps;
    a.AnimStep = 1;
    test::ScriptedDisplayDraws draws(test::ScriptedDraws::Mode::Lenient);
    if (c.weakDraw > 0) draws.Int(2, c.weakDraw);
    BallHeightAtStep();
    EXPECT_EQ(a.BounceCount, c.bounces) << c.steps << " " << c.weak;
    // One entry past the last hop holds the final step, so that the last hop has an end like the
    // others. The loop below relies on it when it reads j + 1, and requires strictly rising steps.
    EXPECT_EQ(a.BounceSteps[a.BounceCount + 1], c.steps);
    for (int j = 1; j <= a.BounceCount; ++j) EXPECT_LT(a.BounceSteps[j], a.BounceSteps[j + 1]) << j;
    EXPECT_GE(a.BallArcHeight, -300);
    EXPECT_LE(a.BallArcHeight, -150);
  }
}

// A shown batted ball rewrites only the play view: the game keeps the
// unshown play's fields and the game's generator is never drawn from.
TEST_F(PlayAnimationTest, RewritesStayInThePlayView) {
  // Pairs a change expected in the view with proof that the matching field of the game's play kept
  // its value, both read after the animation has run.
  struct RewriteCase {
    const char* name;
    std::function<void()> set;
    std::function<bool()> viewRewritten;
    std::function<bool()> gameUnchanged;
  };
  const RewriteCase cases[] = {
      {"strikeout",
       [] {
         G().Play.Result = ResultCode::Strikeout;
         G().Play.FielderPosition = 2;
       },
       [] { return View().FielderPosition == 0; }, [] { return G().Play.FielderPosition == 2; }},
      {"double",
       [] {
         G().Play.Result = ResultCode::Double;
         G().Play.BangBangPlay = true;
         G().Play.Double = game::DoubleKind::LineDrive;
         G().Play.FielderPosition = 8;
         G().Play.HitLocation = 78;
       },
       [] { return !View().BangBangPlay && View().Cues.PlayChasePosition[kLine] == 8; },
       [] { return G().Play.BangBangPlay && G().Play.Cues.PlayChasePosition[kLine] == 0; }},
      {"catcher dinged",
       [] {
         G().Play.Result = ResultCode::CatcherDinged;
         G().Play.Foul.Kind = game::FoulKind::Back;
       },
       [] { return View().FoulKind == game::FoulKind::Tip; },
       [] { return G().Play.Foul.Kind == game::FoulKind::Back; }},
      {"single off the wall",
       [] {
         G().Play.Result = ResultCode::Single;
         G().Play.BattedBallType = game::BattedBall::OffWall;
         G().Play.FielderPosition = 8;
         G().Play.HitLocation = 8;
       },
       [] { return View().ExtraBaseHitFlag == 1; }, [] { return G().Play.ExtraBaseHitFlag == 0; }},
  };
  for (const RewriteCase& c : cases) {
    G().Play = {};
    c.set();
    // Set after the play is cleared and before the view is taken, since clearing the play would
    // wipe it and a later change would miss the view.
    G().Play.Cues.PlayMarkerCode[kLine] = 2;
    TakePlayView();
    GameScreen().Move("Ball", 10000, 9700);
    GameScreen().Move("BlackBall", 10000, 9700);
    store::SeedRandom(3);
    const int next = store::RandomInt(1000);
    // Seeding again with 3 puts the generator back to where it stood before next was read. If
    // AnimatePlay drew from it even once, the RandomInt(1000) below would be a later number of the
    // sequence.
    store::SeedRandom(3);
    AnimatePlay();
    EXPECT_TRUE(c.viewRewritten()) << c.name;
    EXPECT_TRUE(c.gameUnchanged()) << c.name;
    EXPECT_EQ(store::RandomInt(1000), next) << c.name;
    EXPECT_GE(Animation().AnimStepCount, 5) << c.name;
    EXPECT_TRUE(Animation().PlayAnimationShown) << c.name;
  }
}

// The view takes the marks the resolvers and phrase builders left for the
// animation, and nothing when they left none.
TEST_F(PlayAnimationTest, ThePlayViewTakesTheMarksLeftForTheAnimation) {
  // Gathers nine fields in a fixed order so one comparison covers them; the flags turn into 0 or 1
  // beside the two integer fields.
  const auto marks = [] {
    const PlayView& v = View();
    return std::vector<int>{v.WackyFielderPosition, v.WackyHitLocation,    v.BallDownTheLine,
                            v.LineOutVariantFlag,   v.GrounderAtThirdBag,   v.BangThrowToFirst,
                            v.RunnerCaughtOffBase,  v.StrikeoutRemarkFlag, v.StrikeoutVariantFlag};
  };
  G().Play = {};
  // The marks have a reset of their own, apart from clearing the play, so both are needed for a
  // view with nothing in it.
  game::ResetAnimationMarks();
  TakePlayView();
  EXPECT_EQ(marks(), std::vector<int>(9, 0));
  game::PlayAnimationMarks() = {.WackyFielderPosition = 6,
                                .WackyHitLocation = 56,
                                .BallDownTheLine = true,
                                .LineOutVariantFlag = true,
                                .GrounderAtThirdBag = true,
                                .BangThrowToFirst = true,
                                .RunnerCaughtOffBase = true};
  // The strikeout's remark is the batter's argument; its closing phrase the
  // fouled bunt's scene.
  G().Play.ArgumentOnPlay = true;
  G().Play.BuntFoulScene = true;
  TakePlayView();
  // The first seven values come from the marks, the last two from ArgumentOnPlay and BuntFoulScene
  // of the play.
  EXPECT_EQ(marks(), (std::vector<int>{6, 56, 1, 1, 1, 1, 1, 1, 1}));
  game::ResetAnimationMarks();
}

// A line a quick zoom runs past, or catcher's interference, changes nothing.
TEST_F(PlayAnimationTest, ZoomOrInterferenceDrawsNothing) {
  G().Play.Result = ResultCode::CatcherInterference;
  AnimatePlay();
  G().Play.Result = ResultCode::Single;
  G().ZoomTarget = std::string_view("9");
  AnimatePlay();
  // Checked once after both calls: a frame recorded by either the interference or the zoomed
  // single would leave the count above 0.
  EXPECT_EQ(Replay().ReplayFrameCount, 0);
  EXPECT_FALSE(Animation().PlayAnimationShown);
}

}  // namespace
}  // namespace zephra::gamescreen
