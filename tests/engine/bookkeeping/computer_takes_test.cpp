/*
 * Checks when the computer's batting side bluffs a steal and when its batter takes on three balls.
 * The fixture fills the shared game state, and each test scripts the random draws in the order the
 * engine asks for them, as range and result. The engine's answer is then read from its return
 * value and from the call flags it leaves in that same state.
 */
#include "engine/bookkeeping/computer_takes.h"

#include <gtest/gtest.h>

#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// The computer's visitors bat with a runner on first going, against a
// human home side.
class ComputerTakesTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    game::GameState& g = game::Game();
    g.SideManagerType[1] = game::ManagerType::Computer;
    g.SideManagerType[2] = game::ManagerType::Human;
    g.Counts.RunnerOnBase[1] = 5;
    g.Play.Calls.RunnersGoing = true;
    g.Play.Calls.RunnerGoing[1] = true;
    g.Play.Result = game::ResultCode::None;
  }
  // Slot 5 is the man the setup put on first, so steals set here are the ones the bluff weighs.
  store::PlayerRecord& Runner() { return store::Sides().SidePlayers(1, 5); }
};

// Five real steals are never enough: 5 is below 1 + 5 and below 1 + 25.
TEST_F(ComputerTakesTest, ARunnerWithFewStealsNeverBluffs) {
  Runner().BattingExtra[1].SB = 5;
  test::ScriptedDraws draws;
  // Both draws come up 1, which makes the bars 6 and 26.
  draws.Int(50, 1).Int(30, 1);
  ComputerStealBluff();
  EXPECT_EQ(game::Game().Play.Calls.TakePitchOn, 0);
  EXPECT_TRUE(game::Game().Play.Calls.RunnersGoing);
}

TEST_F(ComputerTakesTest, ABluffAgainstAPitchoutIsABall) {
  game::GameState& g = game::Game();
  Runner().BattingExtra[1].SB = 40;
  g.Play.Calls.Strategy = game::PitchStrategy::Pitchout;
  g.Play.Calls.HitAndRunOn = true;
  test::ScriptedDraws draws;
  // The 1 in ten lets the bluff go ahead; then 15 + 5 = 20 is under his 40 steals, so no draw of
  // 30 follows.
  draws.Int(10, 1).Int(50, 15);
  EXPECT_TRUE(StealBluffCalled());
  EXPECT_EQ(g.Play.Result, game::ResultCode::Ball);
  EXPECT_EQ(g.Play.Calls.TakePitchOn, 1);
  EXPECT_TRUE(g.Records.StealBluffUsed);
  EXPECT_FALSE(g.Play.Calls.RunnersGoing);
  EXPECT_FALSE(g.Play.Calls.RunnerGoing[1]);
  EXPECT_FALSE(g.Play.Calls.HitAndRunOn);
}

// Once a half inning, at 0-0 only, and never against a computer defence.
TEST_F(ComputerTakesTest, TheBluffIsCalledOnlyWhenItMayBe) {
  game::GameState& g = game::Game();
  Runner().BattingExtra[1].SB = 40;
  {
    test::ScriptedDraws draws;
    draws.Int(10, 2);
    EXPECT_FALSE(StealBluffCalled());
  }
  g.Records.StealBluffUsed = true;
  {
    test::ScriptedDraws draws;
    draws.Int(10, 1);
    EXPECT_FALSE(StealBluffCalled());
  }
  g.Records.StealBluffUsed = false;
  g.SideManagerType[2] = game::ManagerType::Computer;
  // No draw is scripted, since a computer defence must end the check before chance comes in.
  test::ScriptedDraws none;
  EXPECT_FALSE(StealBluffCalled());
  EXPECT_EQ(g.Play.Calls.TakePitchOn, 0);
}

TEST_F(ComputerTakesTest, AComputerBatterOnThreeAndOhOftenTakes) {
  game::GameState& g = game::Game();
  g.PitchByPitchMode = 1;
  g.Play.Calls.RunnersGoing = false;
  g.Counts.Balls = 3;
  {
    test::ScriptedDraws draws;
    draws.Int(3, 1);
    EXPECT_TRUE(TakesThreeBallShortcut());
  }
  {
    test::ScriptedDraws draws;
    draws.Int(3, 2).Int(2, 1).Int(5, 1);
    EXPECT_FALSE(TakesThreeBallShortcut());
  }
  {
    test::ScriptedDraws draws;
    draws.Int(10, 5).Int(10, 5).Int(2, 1);
    AutomaticThreeBallTake();
    EXPECT_EQ(g.Play.Calls.TakePitchOn, 1);
  }
  // The block above left the flag at 1, so it is cleared to show that play without the screen does
  // not set it.
  g.Play.Calls.TakePitchOn = 0;
  g.PlayWithoutScreen = true;
  test::ScriptedDraws none;
  AutomaticThreeBallTake();
  EXPECT_EQ(g.Play.Calls.TakePitchOn, 0);
}

}  // namespace
}  // namespace zephra::engine
