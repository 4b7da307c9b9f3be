#include "engine/events/wild_pitch_chances.h"

#include <gtest/gtest.h>

#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// A runner on first; a pitcher with no real balks or wild pitches in 180
// innings; a catcher of another season than the batting team's.
class WildPitchChancesTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    game::GameState& g = game::Game();
    g.Counts.RunnerOnBase[1] = 5;
    g.Counts.BaseSituation = game::BaseState::First;
    g.Counts.Inning = 3;
    g.Play.Result = game::ResultCode::Ball;
    for (int side = 1; side <= 2; ++side) store::Sides().SidePlayers(side, 2).Season = kSeason - 1;
  }
  // The draws of the three steps: the balk (the game's balks against 1..3,
  // then the chance), the passed ball, and the wild pitch with its replay
  // check, which the pitcher's 180 real innings call for.
  static void Script(test::ScriptedDraws& draws, int balk, int passedBall, int wildPitch) {
    draws.Int(3, 1).Int(100, balk);
    draws.Int(1000, passedBall);
    draws.Int(10, 10).Int(3, 2).Int(1000, wildPitch);
  }
  game::ResultCode Draw(int balk, int passedBall, int wildPitch) {
    test::ScriptedDraws draws;
    Script(draws, balk, passedBall, wildPitch);
    DrawWildPitchPassedBallBalk();
    return game::Game().Play.Result;
  }
};

TEST_F(WildPitchChancesTest, WithTheBasesEmptyNothingIsDrawn) {
  game::GameCounts& c = game::Game().Counts;
  c.RunnerOnBase[1] = 0;
  c.BaseSituation = game::BaseState::Empty;
  test::ScriptedDraws none;
  DrawWildPitchPassedBallBalk();
  EXPECT_EQ(game::Game().Play.Result, game::ResultCode::Ball);
}

// A pitcher without real games gets 50 in 1000 more wild pitches.
TEST_F(WildPitchChancesTest, APitchThatGetsAwayOnBallFourIsAWalk) {
  PitcherRecord().Pitching[1].G = 0;
  game::Game().Counts.Balls = 3;
  EXPECT_EQ(Draw(100, 1, 1000), game::ResultCode::Walk);
  game::Game().Play.Result = game::ResultCode::Ball;
  EXPECT_EQ(Draw(100, 1000, 1), game::ResultCode::Walk);
  game::Game().Counts.Balls = 2;
  game::Game().Play.Result = game::ResultCode::Ball;
  EXPECT_EQ(Draw(100, 1000, 1), game::ResultCode::WildPitch);
  EXPECT_TRUE(game::Game().Play.WildPitchOnBall);
}

// With the runners going nothing gets away, but the pitcher may balk.
TEST_F(WildPitchChancesTest, RunnersGoingLeaveOnlyTheBalk) {
  game::GameState& g = game::Game();
  g.Play.Calls.RunnersGoing = true;
  PitcherRecord().Pitching[1].BK = 5;
  {
    test::ScriptedDraws none;
    EXPECT_EQ(PassedBallChance(), 0);
  }
  test::ScriptedDraws draws;
  draws.Int(10, 10).Int(3, 2);
  EXPECT_EQ(WildPitchChance(), 0);
  EXPECT_EQ(Draw(1, 1, 1), game::ResultCode::Balk);
}

// A pitcher who has balked three times this game balks no more.
TEST_F(WildPitchChancesTest, ThreeBalksInAGameAreTheLimit) {
  PitcherRecord().Pitching[1].BK = 30;
  PitcherRecord().Pitching[3].BK = 3;
  test::ScriptedDraws draws;
  draws.Int(3, 3);
  draws.Int(1000, 1000);
  draws.Int(10, 10).Int(3, 2).Int(1000, 1000);
  DrawWildPitchPassedBallBalk();
  EXPECT_EQ(game::Game().Play.Result, game::ResultCode::Ball);
}

// From the ninth inning on, the home side's passed ball is scored a wild pitch.
TEST_F(WildPitchChancesTest, AHomePassedBallLateIsAWildPitch) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  c.BattingSide = 2;
  c.FieldingSide = 1;
  store::Sides().SidePlayers(1, kPitcher).Pitching = PitcherRecord().Pitching;
  c.Inning = 9;
  EXPECT_EQ(Draw(100, 1, 1000), game::ResultCode::WildPitch);
  c.Inning = 8;
  g.Play.Result = game::ResultCode::Ball;
  EXPECT_EQ(Draw(100, 1, 1000), game::ResultCode::PassedBall);
}

// A position player catching lets one in 30 get by, whatever his rating says.
TEST_F(WildPitchChancesTest, APositionPlayerCatchingLetsOneInThirtyGetBy) {
  store::Sides().SidePlayers(2, 2).Fielding(2, 1).G = 0;
  test::ScriptedDraws draws;
  draws.Int(3, 1).Int(100, 100);
  draws.Int(1000, 1000).Int(30, 1);
  draws.Int(10, 10).Int(3, 2).Int(1000, 1000);
  DrawWildPitchPassedBallBalk();
  EXPECT_EQ(game::Game().Play.Result, game::ResultCode::PassedBall);
}

}  // namespace
}  // namespace zephra::engine
