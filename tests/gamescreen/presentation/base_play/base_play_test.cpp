/*
 * Checks how one line of a play is planned and then animated: where the ball, runners and fielders
 * are headed, how many frames it takes and where the markers end up. A test fills the game's play,
 * lets Line take the view of it, calls PlanBasePlay to work out the targets, and calls
 * MoveBasePlay to walk the markers there. The order matters: play data goes in before Line, while
 * cues and step counts that a test wants to override go in after planning. Display draws are
 * steadied or scripted so that the positions can be computed.
 */
#include "gamescreen/presentation/base_play/base_play.h"

#include "game/parts/lines/animation_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/presentation/play_fixture.h"
#include "gamescreen/presentation/play_points.h"
#include "gamescreen/presentation/steady_display_draws.h"
#include "support/draws/scripted_display_draws.h"

namespace zephra::gamescreen {
namespace {

using game::ResultCode;

// Works on a single line, kLine, of the play; the helpers set its marker code and read where a
// control stands on the screen.
class BasePlayTest : public test::PlayFixture {
 protected:
  // Line 2 of a four-line play carries `code`.
  static void Line(int code) {
    G().Play.PlayLineCount = 4;
    G().Play.Cues.PlayMarkerCode[kLine] = code;
    // The view is taken last, so it sees the line count and the code just set. Tests that change
    // the game's play must do so before calling Line, and later changes to the cues go through
    // View().
    TakePlayView();
  }
  static play::Point Place(const std::string& name) {
    const TwipsRect r = GameScreen().Get(name).Rect;
    return {r.Left, r.Top};
  }
};

TEST_F(BasePlayTest, StrikeoutTakesTheBatterMostOfTheWayAndAnErrorToFirst) {
  struct Case {
    ResultCode result;
    double share;
  };
  for (const Case c : {Case{ResultCode::Strikeout, 0.7}, Case{ResultCode::StrikeoutError, 1.0}}) {
    // A fresh play for each case keeps the cues planned for the previous one from leaking in. The
    // counts and the scoring lie outside Play and are not cleared by this.
    G().Play = {};
    G().Play.Result = c.result;
    Line(101);
    test::SteadyDisplayDraws draws;
    ASSERT_TRUE(PlanBasePlay());
    const play::Point first = play::Base(1);
    const play::Point home = play::Base(4);
    // The end point is a blend of home and first: with a share of 0.7 the batter stops seven
    // tenths of the way up the line, with 1.0 he stands on the base.
    EXPECT_EQ(BallLeft(), play::Whole(c.share * first.Left + (1 - c.share) * home.Left)) << c.share;
    EXPECT_EQ(BallTop(), play::Whole(c.share * first.Top + (1 - c.share) * home.Top)) << c.share;
    EXPECT_EQ(View().Cues.PlayThrowLeft(kLine, 3), play::Whole(first.Left - 100)) << "the first baseman takes the throw";
  }
}

// A wild pitch's line shown again takes 11 to 15 steps before the speed
// factor, whatever its code.
TEST_F(BasePlayTest, LooseBallRerunTakesElevenToFifteenSteps) {
  Animation().LooseBallRerun = true;
  for (const int code : {13, 102, 405}) {
    Line(code);
    // The draw from 1 to 5 is added to 10, so the lowest draw gives 11 steps and the highest 15.
    for (const auto& [draw, steps] : {std::pair{1, 11}, std::pair{5, 15}}) {
      test::ScriptedDisplayDraws draws;
      draws.Int(5, draw);
      EXPECT_EQ(BasePlayStepCount(), steps) << code;
    }
  }
}

// Throws take two frames a step, relays and throws to second four more, and
// the last line of a steal three more after the play's closing two.
TEST_F(BasePlayTest, FramesByCode) {
  struct Case {
    int code;
    ResultCode result;
    bool lastLine;
    int frames;
  };
  constexpr int kSteps = 6;
  // With six steps the expected frames are 16, 12, 12, 16, 11 and 6.
  const Case cases[] = {
      {102, ResultCode::GroundBall, false, 2 * kSteps + 4}, {101, ResultCode::GroundBall, false, 2 * kSteps},
      {104, ResultCode::FlyOut, false, 2 * kSteps},         {405, ResultCode::Single, false, 2 * kSteps + 4},
      {13, ResultCode::Steal, true, kSteps + 2 + 3},         {13, ResultCode::WildPitch, false, kSteps},
  };
  for (const Case& c : cases) {
    G().Play = {};
    G().Play.Result = c.result;
    G().Counts.CurrentBatter = 5;
    Line(c.code);
    // Has to follow Line, which sets the count to 4. Making the count equal to kLine turns this
    // line into the play's last one.
    G().Play.PlayLineCount = c.lastLine ? kLine : 4;
    test::SteadyDisplayDraws draws;
    ASSERT_TRUE(PlanBasePlay());
    // Set after planning so that the frame count rests on a known number of steps.
    Animation().AnimStepCount = kSteps;
    Animation().BatterTurnShown = true;
    // Cleared here so that only the waits made while the markers move are counted.
    waiter_.Sleeps = 0;
    MoveBasePlay();
    EXPECT_EQ(waiter_.Sleeps, c.frames) << c.code;
  }
}

// The runner played on at a base: safe on an easy play he runs 20 to 40 %
// faster and stops on the base; out on a dead one at 60 to 80 %, short of it.
TEST_F(BasePlayTest, RunnerPaceByThePlayAtTheBase) {
  struct Case {
    const char* safe;
    game::PlayAtBaseCall call;
    double low;
    double high;
    bool reaches;
  };
  const Case cases[] = {{"Y", game::PlayAtBaseCall::Easy, 1.2, 1.4, true},
                        {"N", game::PlayAtBaseCall::Dead, 0.6, 0.8, false}};
  const play::Point third = play::Base(3);
  const play::Point home = play::Base(4);
  for (const Case& c : cases) {
    // The two draws are the ends of the uniform range, so they test the slowest and the fastest
    // pace of each case.
    for (const float draw : {0.0f, 0.999f}) {
      G().Play = {};
      G().Play.Result = ResultCode::FlyOut;
      G().Play.RunnerSafe = std::string_view(c.safe);
      G().Play.BaseCall = c.call;
      game::ResetAnimationMarks();
      // Names the runner from third as the one played on; this must come after the reset of the
      // marks.
      game::PlayAnimationMarks().PlayAtBaseRunner = 3;
      Line(104);
      // A runner is drawn by three controls, and all of them start from third together.
      GameScreen().Move(RunnerMarker(3).Picture, third.Left, third.Top);
      GameScreen().Move(RunnerMarker(3).Label, third.Left, third.Top);
      GameScreen().Move(RunnerMarker(3).Frame, third.Left, third.Top);
      View().Cues.PlayPathLeft(kLine, 3) = play::Whole(home.Left);
      View().Cues.PlayPathTop(kLine, 3) = play::Whole(home.Top);
      test::SteadyDisplayDraws draws({draw});
      ASSERT_TRUE(PlanBasePlay());
      Animation().AnimStepCount = 10;
      std::optional<double> halfway;
      waiter_.OnEvents = [&] {
        // Keeps only the first position seen when events are handled, which the pace below takes
        // as the halfway point of the run.
        if (!halfway) halfway = Place(RunnerMarker(3).Picture).Left;
      };
      MoveBasePlay();
      // The handler holds a reference to the local halfway, so it must be gone before this pass of
      // the loop ends.
      waiter_.OnEvents = nullptr;
      ASSERT_TRUE(halfway.has_value());
      // A runner at even speed would have covered half the distance by now and gets a pace of 1.
      // At 1.2 he has covered 60 % of the way home, at 0.6 only 30 %.
      const double pace = (*halfway - third.Left) / ((home.Left - third.Left) / 2);
      EXPECT_GE(pace, c.low - 1e-6) << c.safe << draw;
      EXPECT_LE(pace, c.high + 1e-6) << c.safe << draw;
      const double end = Place(RunnerMarker(3).Picture).Left;
      if (c.reaches) {
        EXPECT_EQ(end, home.Left) << draw;
      } else {
        // The runner who is out must finish more than 15 % of the distance short of the plate.
        EXPECT_LT(end, home.Left - 0.15 * (home.Left - third.Left)) << draw;
      }
    }
  }
}

// The catcher runs down a ball that got away from him; a ball at the wall
// or a throw to third draws him a few steps from his spot and no farther;
// a line that sends him to the plate ends with him on it.
TEST_F(BasePlayTest, TheCatcherFollowsTheBallOverHisOwnGround) {
  struct Case {
    const char* name;
    int code;
    ResultCode result;
    play::Point ball;
    bool sentHome;
    bool reachesBall;
  };
  const play::Point spot = play::Spot(2);
  const play::Point wall = play::FenceFoot(70);
  const play::Point third = play::Base(3);
  // A ball 500 twips right of and below the catcher's spot, about 707 away in a straight line.
  const play::Point behind{spot.Left + 500, spot.Top + 500};
  const Case cases[] = {
      {"ball at the wall", 129, ResultCode::Double, wall, false, false},
      {"throw to third", 103, ResultCode::Single, third, false, false},
      {"throw home", 104, ResultCode::Single, wall, true, false},
      {"passed ball run down", 13, ResultCode::PassedBall, behind, false, true},
  };
  // The farthest the catcher may stray from his spot when the ball is not his to run down.
  const double reach = 2 * Animation().DisplayValue;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G().Play = {};
    G().Play.Result = c.result;
    Line(c.code);
    const std::string catcher = FielderMarker(2).Picture;
    GameScreen().Move(catcher, spot.Left, spot.Top);
    GameScreen().Move(FielderMarker(2).Label, spot.Left, spot.Top);
    GameScreen().Move("Ball", c.ball.Left, c.ball.Top);
    test::SteadyDisplayDraws draws;
    ASSERT_TRUE(PlanBasePlay());
    const play::Point home = play::Base(4);
    if (c.sentHome) {
      // Written after planning, because PlanBasePlay fills throw cues itself. The second index is
      // the fielder's number, here the catcher's 2.
      View().Cues.PlayThrowLeft(kLine, 2) = play::Whole(home.Left);
      View().Cues.PlayThrowTop(kLine, 2) = play::Whole(home.Top);
    }
    // The ball stays where it is: the catcher's steps alone are measured.
    Animation().MoveTargetLeft = Animation().MoveTargetTop = 0;
    Animation().AnimStepCount = 8;
    MoveBasePlay();
    const play::Point at = Place(catcher);
    const double fromSpot = std::hypot(at.Left - spot.Left, at.Top - spot.Top);
    if (c.sentHome) {
      EXPECT_NEAR(at.Left, home.Left, 1);
      EXPECT_NEAR(at.Top, home.Top, 1);
    } else if (c.reachesBall) {
      EXPECT_NEAR(at.Left, c.ball.Left, 1);
      EXPECT_NEAR(at.Top, c.ball.Top, 1);
    } else {
      EXPECT_NEAR(fromSpot, reach, 1) << "a few steps toward the ball";
      const double toBall = std::hypot(c.ball.Left - spot.Left, c.ball.Top - spot.Top);
      // The distance from the spot alone would allow any direction. Only a point on the straight
      // line to the ball also leaves exactly toBall - reach still to go.
      EXPECT_NEAR(std::hypot(c.ball.Left - at.Left, c.ball.Top - at.Top), toBall - reach, 1) << "straight at it";
    }
  }
}

TEST_F(BasePlayTest, GroundBallBatterAlreadyAtFirstStays) {
  G().Play.Result = ResultCode::GroundBall;
  G().Counts.CurrentBatter = 5;
  Line(102);
  const std::string picture = BatterMarker(1).Picture;
  const std::string label = BatterMarker(1).Label;
  GameScreen().Move(picture, 13600, 6900);
  GameScreen().Move(label, 13600, 6900);
  test::SteadyDisplayDraws draws;
  ASSERT_TRUE(PlanBasePlay());
  // The end of his path lies 100 twips left of and below where he already stands, and he must not
  // be drawn back to it.
  View().Cues.PlayBallLeft[kLine] = 13500;
  View().Cues.PlayBallTop[kLine] = 7000;
  Animation().AnimStepCount = 8;
  MoveBasePlay();
  EXPECT_EQ(Place(label).Left, 13600);
  EXPECT_EQ(Place(label).Top, 6900);
}

TEST_F(BasePlayTest, ThrowingErrorLeavesTheBallRed) {
  for (const bool error : {false, true}) {
    G().Play = {};
    G().Play.Result = ResultCode::GroundBall;
    // Set in both passes, since clearing Play does not touch the scoring. On this ground ball it
    // is what makes the throw go wild.
    G().Scoring.PlayFinished = error;
    Line(101);
    test::SteadyDisplayDraws draws;
    ASSERT_TRUE(PlanBasePlay());
    Animation().AnimStepCount = 5;
    MoveBasePlay();
    EXPECT_EQ(GameScreen().Get("Ball").Back == kRed, error);
    const play::Point ball = Place("Ball");
    // The margin of 300 twips separates a throw that ends near first from one that carries on
    // beyond it.
    EXPECT_EQ(ball.Left > play::Base(1).Left + 300, error) << "a wild throw sails past the bag";
  }
}

// A rundown, a hit off the wall and a wild throw take their display draws
// in the order the line's rules make them, and none from the game.
TEST_F(BasePlayTest, DrawsComeInTheRulesOrder) {
  G().Play.Result = ResultCode::RundownGroundBall;
  Line(352);
  {
    test::ScriptedDisplayDraws draws;
    // Supplies enough equal draws for the rundown without checking how many are used; the two
    // blocks below check that theirs are used up.
    for (int i = 0; i < 12; ++i) draws.Uniform(0.5f);
    ASSERT_TRUE(PlanBasePlay());
    EXPECT_EQ(View().Cues.PlayThrowLeft(kLine, 5), 10000) << "the fielder runs at the runner on second";
    EXPECT_EQ(PathLeft(2), (10000 + 6500) / 2) << "the runner is caught between the bases";
  }
  G().Play = {};
  G().Play.Result = ResultCode::Double;
  Line(129);
  {
    test::ScriptedDisplayDraws draws;
    draws.Uniform(0.5f);
    ASSERT_TRUE(PlanBasePlay());
    draws.ExpectAllUsed();
  }
  G().Play = {};
  G().Play.Result = ResultCode::GroundBall;
  G().Scoring.PlayFinished = true;
  // The line after this one also carries a throw to first. It is set before Line so that the view
  // includes it.
  G().Play.Cues.PlayMarkerCode[3] = 101;
  Line(101);
  {
    test::ScriptedDisplayDraws draws;
    // The order is part of the test: two whole-number draws, then two uniform ones, with none left
    // over. The throw then ends 587 twips to the right of first.
    draws.Int(7, 1).Int(3, 2).Uniform(0.5f).Uniform(0.25f);
    ASSERT_TRUE(PlanBasePlay());
    draws.ExpectAllUsed();
    EXPECT_DOUBLE_EQ(Animation().MoveTargetLeft, play::Base(1).Left + 87 + 2.5 * 200) << "the last throw sails past";
  }
}

}  // namespace
}  // namespace zephra::gamescreen
