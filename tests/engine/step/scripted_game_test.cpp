#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::engine {
namespace {

// A league game of two demo teams managed by people on the (silent) screen,
// each plate appearance's result forced through the developer's panel.
class ScriptedGameTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::SetUpDemoGame(drive_, 1, 2, game::ManagerType::Human);
    // Sure hands at every position: a forced ground ball is an out, never a
    // dropped throw at first.
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        for (int position = 1; position <= 9; ++position) {
          store::FieldingTables().FieldingPctByPosition(side, slot)[position] = 1;
        }
      }
    }
  }

  // Plays one half inning per entry of `halves`, each result forced before
  // its step; checks that each half ends exactly at its third out.
  void Play(const std::vector<std::vector<std::string>>& halves) {
    game::GameState& g = game::Game();
    g.ForcedResult.Visible = true;
    int& half = halvesPlayed_;
    for (const std::vector<std::string>& results : halves) {
      SCOPED_TRACE("half inning " + std::to_string(half + 1));
      for (std::size_t i = 0; i < results.size(); ++i) {
        ASSERT_FALSE(g.GameOver) << "play " << i;
        EXPECT_EQ(g.Counts.Inning, half / 2 + 1);
        EXPECT_EQ(g.Counts.BattingSide, half % 2 + 1);
        g.ForcedResult.FakeText = results[i];
        PlayNextPitch();
      }
      ++half;
      if (!g.GameOver) {
        EXPECT_EQ(g.Counts.Inning, half / 2 + 1);
        EXPECT_EQ(g.Counts.BattingSide, half % 2 + 1);
        EXPECT_EQ(g.Counts.Outs, 0);
      }
    }
  }

  int halvesPlayed_ = 0;

  static int PlayersLeftOnBase(int side) {
    int left = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) left += store::Sides().SidePlayers2(side, slot).LeftOnBase[3];
    return left;
  }

  static int SumOfInnings(int side) {
    int runs = 0;
    for (int inning = 1; inning <= game::kLineScoreInnings; ++inning) runs += game::Game().Counts.InningRuns(side, inning);
    return runs;
  }
};

const std::vector<std::string> kOneTwoThree = {"K", "GB", "FO"};

// A batter hit in one half inning is no reason to retaliate in the next,
// and the steal bluff comes back with it.
TEST_F(ScriptedGameTest, HitBatsmenAndTheStealBluffLastOneHalfInning) {
  game::GameState& g = game::Game();
  g.ForcedResult.Visible = true;
  g.Records.StealBluffUsed = true;
  for (const char* result : {"HBP", "K", "K"}) {
    g.ForcedResult.FakeText = result;
    PlayNextPitch();
  }
  EXPECT_EQ(g.Counts.HalfInningHitBatsmen, 1);
  EXPECT_TRUE(g.Records.StealBluffUsed);
  g.ForcedResult.FakeText = "K";
  PlayNextPitch();
  ASSERT_EQ(g.Counts.BattingSide, 2);
  EXPECT_EQ(g.Counts.HalfInningHitBatsmen, 0);
  EXPECT_FALSE(g.Records.StealBluffUsed);
}

TEST_F(ScriptedGameTest, ForcedResultsPlayAWholeGameToAWalkOff) {
  std::vector<std::vector<std::string>> halves;
  halves.push_back({"S", "HR", "K", "K", "K"});
  halves.push_back({"W", "S", "D", "K", "GB", "FO"});
  for (int half = 3; half <= 17; ++half) halves.push_back(kOneTwoThree);
  halves.push_back({"S", "HR"});
  Play(halves);

  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  EXPECT_TRUE(g.GameOver);
  EXPECT_EQ(c.Inning, 9);
  EXPECT_EQ(c.BattingSide, 2);
  EXPECT_EQ(c.TeamRuns[1], 2);
  EXPECT_EQ(c.TeamRuns[2], 4);
  EXPECT_EQ(SumOfInnings(1), 2);
  EXPECT_EQ(SumOfInnings(2), 4);
  EXPECT_EQ(c.InningRuns(1, 1), 2);
  // The runner from first scores on the double by the runner phase's draws: a
  // change to an earlier draw of this seeded game can move the home first.
  EXPECT_EQ(c.InningRuns(2, 1), 2);
  EXPECT_EQ(c.InningRuns(2, 9), 2);
  EXPECT_EQ(g.Runs.WalkOffOutsNote, std::string_view("0 out when winning run scored"));
  // 29 plate appearances, 27 outs and 2 runs leave nobody; the home side's
  // count stands at its last third out: one left in the first inning.
  EXPECT_EQ(g.Step.TeamLeftOnBase[1], 0);
  EXPECT_EQ(g.Step.TeamLeftOnBase[2], 1);
  // The three batters who made the outs of the home first left one runner
  // each, the batter of the double: by the runner phase's draws both runners
  // ahead of him scored (with the demo league's lines of this build).
  EXPECT_EQ(PlayersLeftOnBase(1), 0);
  EXPECT_EQ(PlayersLeftOnBase(2), 3);
  EXPECT_EQ(g.Record.WinningPitcherSide, 2);
}

TEST_F(ScriptedGameTest, AHomeTeamAheadAfterTheTopOfTheNinthNeverBatsInIt) {
  std::vector<std::vector<std::string>> halves;
  halves.push_back(kOneTwoThree);
  halves.push_back({"HR", "K", "GB", "FO"});
  for (int half = 3; half <= 17; ++half) halves.push_back(kOneTwoThree);
  Play(halves);

  const game::GameState& g = game::Game();
  EXPECT_TRUE(g.GameOver);
  EXPECT_EQ(g.Counts.Inning, 9);
  EXPECT_EQ(g.Counts.BattingSide, 1);
  EXPECT_EQ(g.Counts.Outs, 3);
  EXPECT_EQ(g.Counts.TeamRuns[2], 1);
  EXPECT_EQ(g.Step.TeamLeftOnBase[1], 0);
}

TEST_F(ScriptedGameTest, ATieAfterNineGoesOnWithARunnerOnSecondUnderTheRule) {
  store::League().LeagueRules.ExtraInningsRunnerOn2nd = 1;
  std::vector<std::vector<std::string>> halves;
  for (int half = 1; half <= 18; ++half) halves.push_back(kOneTwoThree);
  Play(halves);

  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  ASSERT_FALSE(g.GameOver);
  EXPECT_EQ(c.Inning, 10);
  EXPECT_EQ(c.BattingSide, 1);
  // 27 visitors batted, the last of them from the ninth spot; he starts the
  // tenth on second base, charged to the home side's pitcher.
  EXPECT_EQ(c.BattingSpot[1], 1);
  EXPECT_EQ(c.RunnerOnBase[2], c.BattingOrder(1, 8 + (c.BattingOrderPosition(1, 9) == 1 ? 0 : 1)));
  EXPECT_EQ(c.RunnerChargedPitcher[2], c.Fielders(2, 1));
  EXPECT_EQ(c.RunnerResponsiblePitcher[2], 0);

  // His run is the visitors' tenth-inning lead; the home side's tenth also
  // starts with a runner on second.
  Play({{"D", "K", "GB", "FO"}});
  EXPECT_EQ(c.TeamRuns[1], 1);
  EXPECT_EQ(c.BattingSide, 2);
  EXPECT_NE(c.RunnerOnBase[2], 0);
}

}  // namespace
}  // namespace zephra::engine
