/*
 * Checks when UpdateLeagueTicker adds a snapshot to the league ticker, counted through
 * TickerCount. SetUp builds a state in which a snapshot is possible, and the tests then vary the
 * draw, the score or one of the conditions that shut the ticker off.
 */
#include <gtest/gtest.h>

#include "engine/step/play_notes.h"
#include "game/state.h"
#include "narration/ticker/league_ticker.h"
#include "store/league/league_tables.h"
#include "support/fixtures/box_game_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// A game nobody watches, in the middle of an inning: one out, a runner on
// first, one run already in.
class LeagueTickerUpdateTest : public test::BoxGameTest {
 protected:
  void SetUp() override {
    BoxGameTest::SetUp();
    store::League().LeagueRules.TenMinuteTicker = 1;
    game::GameState& g = game::Game();
    g.PlayWithoutScreen = true;
    g.Rules.GameClock = 1500;
    game::GameCounts& c = g.Counts;
    c.Inning = 4;
    c.Outs = 1;
    c.Balls = c.Strikes = 0;
    c.RunnerOnBase = {};
    c.RunnerOnBase[1] = 4;
    c.TeamRuns = {};
    c.TeamRuns[1] = 1;
    c.InningRuns = {};
    c.InningRuns(1, 4) = 1;
    // Equals the sum of TeamRuns, so the score counts as unmoved until a test adds runs.
    g.Rules.TickerRunsTotal = 1;
  }

  static int Snapshots() { return narration::Ticker().TickerCount; }
};

TEST_F(LeagueTickerUpdateTest, ASnapshotIsTakenWhenTheScoreMovedOrOneTimeInFour) {
  struct Case {
    int draw;
    int runsNow;
    bool taken;
  };
  // Against a remembered total of 1: draw 2 with 1 run takes nothing, draw 1 takes a snapshot
  // without a new run, and 2 runs take one although the draw is 3.
  for (const Case& k : {Case{2, 1, false}, Case{1, 1, true}, Case{3, 2, true}}) {
    SetUp();
    const int before = Snapshots();
    // runsNow is the total of both sides, and side 1 already has one run.
    game::Game().Counts.TeamRuns[2] = k.runsNow - 1;
    {
      test::ScriptedDraws draws;
      draws.Int(4, k.draw);
      UpdateLeagueTicker();
    }
    EXPECT_EQ(Snapshots() - before, k.taken ? 1 : 0) << k.draw << " " << k.runsNow;
    EXPECT_EQ(game::Game().Rules.TickerRunsTotal, k.runsNow);
  }
}

TEST_F(LeagueTickerUpdateTest, NoSnapshotInTheMiddleOfACountInAnExhibitionOrWithTheRuleOff) {
  for (int k = 0; k < 3; ++k) {
    SetUp();
    const int before = Snapshots();
    if (k == 0) game::Game().Counts.Balls = 1;
    if (k == 1) game::Game().GameType = game::GameKind::Exhibition;
    if (k == 2) store::League().LeagueRules.TenMinuteTicker = 0;
    // The total is now 4 against a remembered 1, so the score alone would call for a snapshot; the
    // condition changed by k has to prevent it.
    game::Game().Counts.TeamRuns[2] = 3;
    test::ScriptedDraws none;
    UpdateLeagueTicker();
    EXPECT_EQ(Snapshots(), before) << k;
  }
}

}  // namespace
}  // namespace zephra::engine
