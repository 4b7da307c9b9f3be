#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/step/innings/half_inning.h"
#include "engine/step/play_next_pitch.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "store/basics/random.h"
#include "support/demo_league.h"
#include "support/fixtures/data_tree_test.h"
#include "support/recording/play_view_recorder.h"

namespace zephra::engine {
namespace {

// A league game of two demo teams managed by people, watched on a recording
// screen, a ball forced with a runner on first.
class StepScreenTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::SetUpDemoGame(drive_, 1, 2, game::ManagerType::Human);
    game::Game().ForcedResult.Visible = true;
    store::SeedRandom(41);
  }

  static void PlayBallWithRunnerOnFirst() {
    game::GameState& g = game::Game();
    game::GameCounts& c = g.Counts;
    c.RunnerOnBase[1] = c.BattingOrder(c.BattingSide, c.BattingSpot[c.BattingSide] % 9 + 1);
    c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
    c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
    c.BaseSituation = game::BasesFromRunners(c);
    g.ForcedResult.FakeText = "BALL";
    PlayNextPitch();
  }
};

// What the screen shows once the play is over, for the state the play left.
TEST_F(StepScreenTest, TheHoldLabelKeepsItsTooltipAfterThePlay) {
  struct Case {
    game::FirstBaseHold hold;
    std::string_view tip;
  };
  const Case cases[] = {{game::FirstBaseHold::Behind, "Playing behind the runner"},
                        {game::FirstBaseHold::Holding, "Holding the runner"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.tip));
    test::PlayViewRecorder screen;
    game::Game().Play.Calls.FirstBaseHoldMode = k.hold;
    PlayBallWithRunnerOnFirst();
    EXPECT_EQ(screen.holdTips.empty() ? std::string() : screen.holdTips.front(), k.tip);
  }
}

// A new half inning holds the runner, and says so, whatever the last play
// of the old one left on the label.
TEST_F(StepScreenTest, ANewHalfInningExplainsItsHold) {
  game::GameState& g = game::Game();
  test::PlayViewRecorder screen;
  g.Play.Calls.FirstBaseHoldMode = game::FirstBaseHold::Behind;
  g.Counts.Outs = 3;
  SwitchHalfInning();
  EXPECT_EQ(g.Play.Calls.FirstBaseHoldMode, game::FirstBaseHold::Holding);
  ASSERT_EQ(screen.holdTips.size(), 1U);
  EXPECT_EQ(screen.holdTips.front(), "Holding the runner");
}

}  // namespace
}  // namespace zephra::engine
