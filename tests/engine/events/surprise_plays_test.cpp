/*
 * Checks the rare plays that can replace the result of a pitch: the hidden ball, the catcher's
 * pickoff throw, the pitch that hits the catcher, and the pitchout. Each test sets the situation,
 * scripts the draws, calls one function and looks at Play.Result, which starts as a single so that
 * a replacement shows.
 */
#include "engine/events/surprise_plays.h"

#include <gtest/gtest.h>

#include "engine/events/result_overrides.h"
#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// A runner on first at 0-0 with the score tied.
class SurprisePlaysTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    game::GameCounts& c = game::Game().Counts;
    c.RunnerOnBase[1] = 5;
    c.BaseSituation = game::BaseState::First;
    game::Game().Play.Result = game::ResultCode::Single;
  }
};

TEST_F(SurprisePlaysTest, TheFirstBasemanHidesTheBall) {
  game::GameState& g = game::Game();
  test::ScriptedDraws draws;
  draws.Int(1000, 1).Int(60, 1).Int(10, 1).Int(3, 1);
  DrawHiddenBallTrick();
  EXPECT_EQ(g.Play.HiddenBallBase, 1);
  EXPECT_EQ(g.Play.FielderPosition, 3);
  EXPECT_EQ(g.Play.Result, game::ResultCode::Hidden);
  // At 1-0 the trick is off even though the first two draws succeed again, and the base left at 1
  // by the first call must go back to 0.
  g.Counts.Balls = 1;
  draws.Int(1000, 1).Int(60, 1);
  DrawHiddenBallTrick();
  EXPECT_EQ(g.Play.HiddenBallBase, 0);
}

// A batter taking the pitch spoils the catcher's throw 99 times in 100.
TEST_F(SurprisePlaysTest, TheCatcherThrowsBehindTheRunner) {
  game::GameState& g = game::Game();
  const auto script = [](test::ScriptedDraws& draws) {
    draws.Int(50, 1).Int(3, 1).Int(10, 1);
    draws.Int(2, 2).Int(2, 2);  // the throw is not called off
  };
  g.Play.Calls.TakePitchOn = 1;
  {
    test::ScriptedDraws draws;
    // A 2 spoils the throw, so the draws in script are not added here; the 1 further down lets the
    // play go on to them.
    draws.Int(100, 2);
    DrawCatcherPickoff();
    EXPECT_EQ(g.Play.Result, game::ResultCode::Single);
  }
  test::ScriptedDraws draws;
  draws.Int(100, 1);
  script(draws);
  DrawCatcherPickoff();
  EXPECT_EQ(g.Play.Result, game::ResultCode::CatcherPickoff);
  EXPECT_EQ(g.Manual.CatcherPickoffBase, 1);
}

TEST_F(SurprisePlaysTest, ThePitchHitsTheCatcherUnlessAPlayIsOn) {
  game::GameState& g = game::Game();
  {
    test::ScriptedDraws draws;
    draws.Int(1000, 1);
    DrawCatcherDinged();
    EXPECT_EQ(g.Play.Result, game::ResultCode::CatcherDinged);
    EXPECT_TRUE(g.Play.CatcherHitByPitch);
  }
  // The result is put back to a ball first, so that a second replacement by the same lucky draw
  // would be noticed.
  g.Play.Result = game::ResultCode::Ball;
  g.Play.Calls.RunnersGoing = true;
  test::ScriptedDraws draws;
  draws.Int(1000, 1);
  DrawCatcherDinged();
  EXPECT_EQ(g.Play.Result, game::ResultCode::Ball);
}

TEST_F(SurprisePlaysTest, APitchoutIsABallUnlessTheRunnersGo) {
  game::GameState& g = game::Game();
  g.Play.Calls.Strategy = game::PitchStrategy::Pitchout;
  {
    test::ScriptedDraws draws;
    draws.Int(300, 2);
    ApplyPitchout();
    EXPECT_EQ(g.Play.Result, game::ResultCode::Ball);
  }
  g.Play.Result = game::ResultCode::Strike;
  g.Play.Calls.RunnersGoing = true;
  // The script is empty because no draw is expected once the runners go.
  test::ScriptedDraws none;
  ApplyPitchout();
  EXPECT_EQ(g.Play.Result, game::ResultCode::Strike);
}

}  // namespace
}  // namespace zephra::engine
