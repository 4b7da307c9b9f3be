/*
 * Pins down when a runner who has been sent fails to get a jump and the steal is called off. SetUp
 * leaves a computer-managed game with a ball already drawn and the runner on first going, and each
 * test changes one condition before it calls ApplyStealJump. The pitch result has to be set before
 * that call, because a called-off steal can rewrite it.
 */
#include <gtest/gtest.h>

#include "engine/step/computer_decisions.h"
#include "game/state.h"
#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// The visitors' computer sends the runner on first (slot 4, no steals in
// his real season, a modern player) on a 0-0 pitch drawn a ball: a no-jump
// chance of 25 x 1.3 = 32.5 in 100.
class StealJumpTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    game::GameState& g = game::Game();
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
    g.Counts.RunnerOnBase[1] = 4;
    store::PlayerRecord& runner = store::Sides().SidePlayers(1, 4);
    runner.BattingExtra[1].SB = 0;
    runner.BattingExtra[2].SB = 0;
    g.Play.Result = game::ResultCode::Ball;
    g.Play.Calls.RunnersGoing = true;
    g.Play.Calls.RunnerGoing[1] = true;
  }
};

TEST_F(StealJumpTest, TheRunnerWhoGetsNoJumpStaysAndThePitchStands) {
  struct Case {
    const char* name;
    bool manual;
    int draw;
    bool calledOff;
  };
  // Against a chance of 32.5, a draw of 32 is inside and 33 is outside. The manual case draws 1,
  // well inside the chance, so only the hand entry can be what keeps the runner going.
  const Case cases[] = {{"within the chance", false, 32, true},
                        {"above it", false, 33, false},
                        {"entered by hand", true, 1, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    game::GameState& g = game::Game();
    // Set again on every pass, because the first case ends with a strike and with RunnersGoing
    // cleared.
    g.Play.Result = game::ResultCode::Ball;
    g.Play.Calls.RunnersGoing = true;
    g.Play.StealCalledOff = 0;
    g.Manual.ManualEntryOn = k.manual;
    test::ScriptedDraws draws;
    draws.Int(30, 30).Int(5, 5).Int(5, 5).Int(100, k.draw);
    // This draw is taken only once the steal is off; a 1 turns the ball into a strike.
    if (k.calledOff) draws.Int(2, 1);
    ApplyStealJump();
    EXPECT_EQ(g.Play.StealCalledOff, k.calledOff ? 1 : 0);
    EXPECT_EQ(g.Play.Calls.RunnersGoing, !k.calledOff);
    EXPECT_EQ(g.Play.Result, k.calledOff ? game::ResultCode::Strike : game::ResultCode::Ball);
  }
}

TEST_F(StealJumpTest, NoJumpTestOnAHitAndRunOrAPitchout) {
  for (bool pitchout : {false, true}) {
    SCOPED_TRACE(pitchout);
    game::GameState& g = game::Game();
    g.Play.Calls.HitAndRunOn = !pitchout;
    g.Play.Calls.Strategy = pitchout ? game::PitchStrategy::Pitchout : game::PitchStrategy::Normal;
    // The empty script shows that both situations are ruled out before any draw is made.
    test::ScriptedDraws none;
    ApplyStealJump();
    EXPECT_TRUE(g.Play.Calls.RunnersGoing);
    EXPECT_EQ(g.Play.StealCalledOff, 0);
  }
}

}  // namespace
}  // namespace zephra::engine
