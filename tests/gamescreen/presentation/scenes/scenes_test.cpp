/*
 * Plays the animated scenes of a game one at a time and checks where the pictures end up, what
 * they show and how often the scene waited. Each test sets the game or view state that selects a
 * scene, installs display draws that fix its chances, runs the scene and reads the controls back
 * from GameScreen. The controls, the view and the waiter are shared by the cases of a loop, so
 * each case resets what the case before it changed.
 */
#include "gamescreen/presentation/scenes/scenes.h"

#include <gtest/gtest.h>

#include <optional>

#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/presentation/play_fixture.h"
#include "gamescreen/presentation/play_points.h"
#include "gamescreen/presentation/steady_display_draws.h"
#include "support/draws/scripted_display_draws.h"

namespace zephra::gamescreen {
namespace {

using game::ResultCode;

class ScenesTest : public test::PlayFixture {
 protected:
  // Returns the corner by value, so a place read before a scene still holds the old position after
  // the picture has moved.
  static play::Point Place(const std::string& name) {
    const TwipsRect r = GameScreen().Get(name).Rect;
    return {r.Left, r.Top};
  }
};

// A bobbled grounder with a throwing error hops three or four times and
// leaves the fielder where the last hop put him; any other bobble hops
// eleven times and ends with him back in place.
TEST_F(ScenesTest, BobbleHopsByResult) {
  struct Case {
    ResultCode result;
    bool throwingError;
    int draw;
    int hops;
    // Compares the picture's place after the last hop with its place before the first, exactly and
    // on both axes.
    bool backInPlace;
  };
  // The draw answers RandomInt(3). For the grounder with the error, 1 gives three hops and 3 gives
  // four; the other two rows make eleven hops.
  const Case cases[] = {{ResultCode::GroundBall, true, 1, 3, false},
                        {ResultCode::GroundBall, true, 3, 4, false},
                        {ResultCode::Single, false, 1, 11, true},
                        {ResultCode::LineOut, false, 1, 11, true}};
  for (const Case& c : cases) {
    G().Play = {};
    G().Play.Result = c.result;
    // The throwingError column reaches the scene through Scoring.PlayFinished.
    G().Scoring.PlayFinished = c.throwingError;
    TakePlayView();
    // The cue is written straight into the view after it is taken, so the game's own cues do not
    // carry it.
    View().Cues.PlayBobblePosition[kLine] = 6;
    const play::Point home = Place(FielderMarker(6).Picture);
    // Seven draws a hop: each hop pushes him the same way, as far as he goes.
    test::SteadyDisplayDraws draws({0.9f, 0.1f, 0.9f, 0.1f, 0.5f, 0.5f, 0.5f}, {{3, c.draw}});
    // Each hop waits once, so counting from zero makes the number of sleeps the number of hops.
    waiter_.Sleeps = 0;
    AnimateBobble();
    EXPECT_EQ(waiter_.Sleeps, c.hops) << c.draw;
    const play::Point now = Place(FielderMarker(6).Picture);
    EXPECT_EQ(now.Left == home.Left && now.Top == home.Top, c.backInPlace) << c.hops;
    EXPECT_TRUE(GameScreen().Get("BlackBall").Visible);
    // A case that ends away from home would shift the start of the next one, so picture and label
    // are both put back.
    GameScreen().Move(FielderMarker(6).Picture, home.Left, home.Top);
    GameScreen().Move(FielderMarker(6).Label, home.Left, home.Top);
  }
}

TEST_F(ScenesTest, ThrowThatGetsAwayRollsPastItsBase) {
  struct Case {
    int base;
    double across;
  };
  // The ball rolls six steps of 25 down, and only toward third does it also drift 30 left a step:
  // from (9000, 5000) it ends at (8820, 5150). For second and home it goes straight down.
  for (const Case c : {Case{3, -30}, Case{2, 0}, Case{4, 0}}) {
    View().PlayLooseBallBase[kLine] = c.base;
    GameScreen().Move("Ball", 9000, 5000);
    test::SteadyDisplayDraws draws({0.5f}, {{3, 3}});
    AnimateBallGetsAway();
    EXPECT_EQ(Place("Ball").Left, 9000 + 6 * c.across) << c.base;
    EXPECT_EQ(Place("Ball").Top, 5000 + 6 * 25) << c.base;
    EXPECT_EQ(GameScreen().Get("Ball").Back, kRed);
  }
}

// A passed ball that moves two runners shows both advances on its own line,
// and the later line that repeats them is not shown again; the game keeps
// its own lines.
TEST_F(ScenesTest, PassedBallShowsEachAdvanceOnce) {
  G().Play.Result = ResultCode::PassedBall;
  G().Play.PlayLineCount = 3;
  // Slots 11 and 12 are the runners as the play began on first and second; RunnerOnBase already
  // has them one base further on.
  G().Scoring.RunnerPlayerSlots[1] = 11;
  G().Scoring.RunnerPlayerSlots[2] = 12;
  G().Counts.RunnerOnBase[2] = 11;
  G().Counts.RunnerOnBase[3] = 12;
  game::PlayLineCues& cues = G().Play.Cues;
  cues.PlayChasePosition[kLine] = 2;
  cues.PlayMarkerCode[3] = 13;
  cues.PlayPathLeft(3, 1) = 10000;
  cues.PlayPathTop(3, 1) = 3500;
  cues.PlayPathLeft(3, 2) = 6500;
  cues.PlayPathTop(3, 2) = 7000;
  TakePlayView();
  test::ScriptedDisplayDraws draws;
  // The scene makes a single scripted draw, out of 5; ExpectAllUsed fails the test if it no longer
  // asks for it.
  draws.Int(5, 3);
  AnimateFielderChase();
  draws.ExpectAllUsed();
  const game::PlayLineCues& shown = View().Cues;
  EXPECT_EQ(shown.PlayMarkerCode[kLine], 13);
  EXPECT_EQ(shown.PlayMarkerCode[3], 0);
  EXPECT_EQ(shown.PlayPathLeft(3, 1), 0);
  EXPECT_EQ(shown.PlayPathLeft(3, 2), 0);
  EXPECT_NEAR(Place(RunnerMarker(1).Picture).Left, 10000, 1e-6);
  EXPECT_NEAR(Place(RunnerMarker(2).Picture).Top, 7000, 1e-6);
  EXPECT_FALSE(Animation().LooseBallRerun);
  EXPECT_EQ(cues.PlayMarkerCode[3], 13) << "the engine's lines stay as written";
  EXPECT_EQ(cues.PlayPathLeft(3, 1), 10000);
}

TEST_F(ScenesTest, PlayerLeavesTowardHisSide) {
  struct Case {
    int marker;
    int battingSide;
    bool offTheLeft;
  };
  // Marker 100 is the batter, 100 + k the runner from base k, and a smaller number the fielder at
  // that position. Side 1 leaves on the left and side 2 on the right. So fielder 6 with side 1
  // batting belongs to side 2 and goes right.
  const Case cases[] = {{100, 1, true}, {100, 2, false}, {6, 1, false}, {2, 2, true}, {101, 1, true}};
  const play::Point first = play::Base(1);
  const play::Point third = play::Base(3);
  const play::Point home = play::Base(4);
  for (const Case& c : cases) {
    G().Counts.BattingSide = c.battingSide;
    // The sides are 1 and 2, so 3 minus one gives the other.
    G().Counts.FieldingSide = 3 - c.battingSide;
    Animation().LeavingMarker = c.marker;
    waiter_.Sleeps = 0;
    AnimatePlayerLeavesField();
    const std::string picture = c.marker == 100   ? BatterMarker(1).Picture
                                : c.marker > 100 ? RunnerMarker(c.marker - 100).Picture
                                                 : FielderMarker(c.marker).Picture;
    const play::Point end = Place(picture);
    if (c.offTheLeft) {
      EXPECT_NEAR(end.Left, -500, 1e-6) << c.marker;
      // He leaves at the height halfway between third and home, or first and home on the right,
      // and stops 500 beyond the edge of the 20533 wide park.
      EXPECT_NEAR(end.Top, (third.Top + home.Top) / 2, 1e-6) << c.marker;
    } else {
      EXPECT_NEAR(end.Left, 20533 + 500, 1e-6) << c.marker;
      EXPECT_NEAR(end.Top, (first.Top + home.Top) / 2, 1e-6) << c.marker;
    }
    EXPECT_GE(waiter_.Sleeps, 10) << "five blinks";
  }
}

TEST_F(ScenesTest, MoundVisitGoesOutAndBack) {
  const play::Point start = Place(FielderMarker(2).Picture);
  const TwipsRect pitcher = GameScreen().Get(FielderMarker(1).Picture).Rect;
  std::optional<play::Point> atTheMound;
  // Keeps only the place at the first turn of events, which the scene takes once the catcher has
  // reached the mound; later turns find the value set and leave it.
  waiter_.OnEvents = [&] {
    if (!atTheMound) atTheMound = Place(FielderMarker(2).Picture);
  };
  test::SteadyDisplayDraws draws;
  AnimateMoundVisit();
  // The hook refers to a local of this test, so it is dropped as soon as the scene is over.
  waiter_.OnEvents = nullptr;
  ASSERT_TRUE(atTheMound.has_value());
  EXPECT_NEAR(atTheMound->Left, pitcher.Left, 1e-6);
  // He stands below the pitcher's picture by a fifth of its height, so the two do not overlap.
  EXPECT_NEAR(atTheMound->Top, pitcher.Top + 1.2 * pitcher.Height, 1e-6);
  EXPECT_NEAR(Place(FielderMarker(2).Picture).Left, start.Left, 1e-6);
  EXPECT_EQ(Place(FielderMarker(2).Picture).Top, start.Top);
}

}  // namespace
}  // namespace zephra::gamescreen
