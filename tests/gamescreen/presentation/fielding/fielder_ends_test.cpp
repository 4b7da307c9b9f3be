#include "gamescreen/presentation/fielding/fielder_ends.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/presentation/play_animation.h"
#include "gamescreen/presentation/play_fixture.h"
#include "gamescreen/presentation/steady_display_draws.h"

namespace zephra::gamescreen {
namespace {

using game::ResultCode;

class FielderEndsTest : public test::PlayFixture {
 protected:
  // Runs the batted-ball line of the play set on the game.
  static void Animate() {
    G().Play.Cues.PlayMarkerCode[kLine] = 2;
    TakePlayView();
    GameScreen().Move("Ball", 10000, 6200);
    GameScreen().Move("BlackBall", 10000, 6200);
    AnimatePlay();
  }
  static play::Point End(int p) { return {Animation().FielderMarkerLeft[p], Animation().FielderMarkerTop[p]}; }
  static play::Point Marker(int p) {
    const TwipsRect r = GameScreen().Get(FielderMarker(p).Picture).Rect;
    return {r.Left, r.Top};
  }
};

// The benches may clear on a walk, but on an intentional walk nobody moves.
TEST_F(FielderEndsTest, IntentionalWalkLeavesEveryFielderWhereHeStands) {
  test::SteadyDisplayDraws draws;
  G().Play.Result = ResultCode::IntentionalWalk;
  G().Play.BenchesClearedOnPlay = true;
  play::Point before[10];
  for (int p = 1; p <= 9; ++p) before[p] = Marker(p);
  Animate();
  EXPECT_NE(End(4).Left, before[4].Left) << "the ends moved, the markers must not";
  for (int p = 1; p <= 9; ++p) {
    EXPECT_EQ(Marker(p).Left, before[p].Left) << p;
    EXPECT_EQ(Marker(p).Top, before[p].Top) << p;
  }
}

// On a pop-up between first and second the second baseman, the first
// baseman and the right fielder converge to (spot + 2 x ball) / 3; only the
// right fielder keeps the outfielders' 250-twip lift off.
TEST_F(FielderEndsTest, PopUpBetweenFirstAndSecondDrawsThreeFieldersTogether) {
  test::SteadyDisplayDraws draws;
  G().Play.Result = ResultCode::PopOut;
  G().Play.FielderPosition = 4;
  G().Play.HitLocation = 43;
  Animate();
  const play::Point ball = Landings().PopUpConverge;
  for (const int p : {4, 3, 9}) {
    const play::Point spot = play::Spot(p);
    EXPECT_DOUBLE_EQ(End(p).Left, (spot.Left + 2 * ball.Left) / 3) << p;
    EXPECT_DOUBLE_EQ(End(p).Top, (spot.Top + 2 * ball.Top) / 3) << p;
  }
}

struct LimitCase {
  const char* name;
  std::function<void()> set;
  std::function<bool()> holds;
};

TEST_F(FielderEndsTest, BuntsAndHomeRunsKeepFieldersOnTheirSide) {
  const LimitCase cases[] = {
      {"bunt to the pitcher",
       [] {
         G().Play.Result = ResultCode::GoodBunt;
         G().Play.Calls.BuntOn = true;
         G().Play.FielderPosition = 1;
         G().Play.HitLocation = 1;
       },
       [] { return End(2).Top <= play::Base(4).Top - GameScreen().Get(FielderMarker(2).Frame).Rect.Height; }},
      {"bunt to third",
       [] {
         G().Play.Result = ResultCode::BadBunt;
         G().Play.Calls.BuntOn = true;
         G().Play.FielderPosition = 5;
         G().Play.HitLocation = 5;
       },
       [] { return End(2).Top <= play::Base(4).Top - GameScreen().Get(FielderMarker(2).Frame).Rect.Height; }},
      {"home run to center",
       [] {
         G().Play.Result = ResultCode::HomeRun;
         G().Play.FielderPosition = 8;
         G().Play.HitLocation = 8;
         G().Scoring.HitDistance = 430;
       },
       [] {
         for (int p = 7; p <= 9; ++p) {
           if (End(p).Top > play::Spot(p).Top - 0.2 * 200) return false;
         }
         return true;
       }},
      {"home run down the left-field line",
       [] {
         G().Play.Result = ResultCode::HomeRun;
         G().Play.FielderPosition = 7;
         G().Play.HitLocation = 70;
         G().Scoring.HitDistance = 340;
       },
       [] {
         for (int p = 7; p <= 9; ++p) {
           if (End(p).Top > play::Spot(p).Top - 0.2 * 200) return false;
         }
         return true;
       }},
  };
  for (const LimitCase& c : cases) {
    for (const float draw : {0.0f, 0.5f, 0.99f}) {
      G().Play = {};
      G().Scoring = {};
      test::SteadyDisplayDraws draws({draw});
      c.set();
      Animate();
      EXPECT_TRUE(c.holds()) << c.name << " " << draw;
    }
  }
}

// Two fielders who collide meet at the ball target as it stood before the
// flight's rules ran.
TEST_F(FielderEndsTest, CollidingFieldersMeetWhereTheBallTargetStoodBeforeTheFlight) {
  test::SteadyDisplayDraws draws;
  G().Play.Result = ResultCode::LineOut;
  G().Play.FielderPosition = 7;
  G().Play.HitLocation = 78;
  G().Play.CollisionFlag = true;
  Animation().BallTargetLeft = 5000;
  Animation().BallTargetTop = 4000;
  Animate();
  EXPECT_DOUBLE_EQ(End(8).Left, 5000);
  EXPECT_DOUBLE_EQ(End(8).Top, 4000 - 250 * 0.5);
  EXPECT_NE(Animation().BallTargetLeft, 5000) << "the line drive lands elsewhere";
}

// The chaser of a double runs toward where the ball is run down, and the
// play's fielder becomes him before the ball's rules read it.
TEST_F(FielderEndsTest, DoubleInTheGapSendsTheChaserAndBacksHimUp) {
  test::SteadyDisplayDraws draws;
  G().Play.Result = ResultCode::Double;
  G().Play.Double = game::DoubleKind::LineDrive;
  G().Play.FielderPosition = 6;
  G().Play.HitLocation = 6;
  Animate();
  EXPECT_EQ(View().FielderPosition, 7);
  EXPECT_EQ(View().Cues.PlayChasePosition[kLine], 7);
  EXPECT_EQ(End(3).Left, play::Base(1).Left) << "the first baseman covers his bag";
  for (const int p : {8, 9}) EXPECT_GE(End(p).Top, End(7).Top + 0.1 * 200) << p;
}


// Who covers second base goes by the play's result, whatever flight the
// ball is drawn with: a foul fly or liner sends nobody, a single off the wall
// or a pop single is covered as a single (the second baseman in left and
// center, the shortstop from right center round to first).
struct CoverCase {
  const char* name;
  ResultCode result;
  game::FoulKind foul;
  game::BattedBall type;
  int fielder;
  int area;
  int coverer;  // 4, 6, or 0 for nobody
};
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class SecondBaseCoverTest : public FielderEndsTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(SecondBaseCoverTest, CoverOfSecondGoesByTheResult) {
  const CoverCase& c = GetParam();
  test::SteadyDisplayDraws draws;
  G().Play.Result = c.result;
  G().Play.Foul.Kind = c.foul;
  G().Play.BattedBallType = c.type;
  G().Play.FielderPosition = c.fielder;
  G().Play.HitLocation = c.area;
  Animate();
  const play::Point bag{play::Base(2).Left, play::Base(2).Top - 100};
  for (const int p : {4, 6}) {
    const bool covers = End(p).Left == bag.Left && End(p).Top == bag.Top;
    EXPECT_EQ(covers, p == c.coverer) << c.name << ": fielder " << p;
  }
}

INSTANTIATE_TEST_SUITE_P(
    FielderEnds, SecondBaseCoverTest,
    ::testing::Values(
        CoverCase{"foul fly to left", ResultCode::Foul, game::FoulKind::Fly, game::BattedBall::None, 7, 7, 0},
        CoverCase{"foul liner to left", ResultCode::Foul, game::FoulKind::Liner, game::BattedBall::None, 7, 7, 0},
        CoverCase{"single off the center-field wall", ResultCode::Single, game::FoulKind::None,
                  game::BattedBall::OffWall, 8, 8, 4},
        CoverCase{"pop single to left", ResultCode::Single, game::FoulKind::None, game::BattedBall::Pop, 7, 7, 4}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace zephra::gamescreen
