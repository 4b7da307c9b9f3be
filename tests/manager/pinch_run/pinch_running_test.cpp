#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "manager/pinch_run/pinch_run.h"
#include "manager/state.h"
#include "support/fixtures/pinch_hit_test.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::manager {
namespace {

// The runner on first is the catcher (slot 2, batting first, slow); the
// bench has a fast utility man (slot 20) marked to pinch-run.
class PinchRunningTest : public test::PinchHitTest {
 protected:
  void SetUp() override {
    PinchHitTest::SetUp();
    store::PlayerRecord& fast = store::Sides().SidePlayers(kSide, 20);
    fast.FirstName = "Flash";
    fast.LastName = "Runner";
    fast.BaseRun = 10;
    fast.UseAsPinchRunner = 1;
    store::Sides().SidePlayers(kSide, 2).BaseRun = 1;
    store::Sides().SidePlayers(kSide, 2).BattingExtra[3].G = 1;
    store::Sides().SidePlayers(kSide, 2).Batting(3, 2).AB = 1;
    game::GameCounts& c = game::Game().Counts;
    c.RunnerOnBase[1] = 2;
    c.CurrentRunnerBase = 1;
    store::Cursor().CurrentSide = kSide;
    // A game played by an earlier test may leave a vacancy behind.
    PinchRunTables& run = PinchRun();
    run = PinchRunTables{};
    run.PinchRunTarget = 2;
    run.PinchRunnerSpot = 1;
  }
};

TEST_F(PinchRunningTest, NoneByChoiceWithFourPinchHittersInTheSeventhOfNine) {
  test::FixedDraws draws(1, 0.5F);
  game::Game().Counts.Inning = 7;
  // Slots 20..23 make four pinch hitters; slot 24 leaves the bench.
  store::Sides().UsedInGame(kSide, 24) = 1;
  PinchRun().ForcedPinchRun = false;
  ManagePinchRunning();
  EXPECT_EQ(Bench().PinchHitterCount, 4);
  EXPECT_FALSE(PinchRun().PinchRunnerMade);
  EXPECT_EQ(game::Game().Counts.RunnerOnBase[1], 2);
}

TEST_F(PinchRunningTest, ForcedRunnerInADesignatedHitterSpotBecomesTheDesignatedHitter) {
  test::FixedDraws draws(1, 0.5F);
  test::RecordingDialogs dialogs;
  game::GameState& g = game::Game();
  g.Counts.BattingOrderPosition(kSide, 1) = 10;
  store::Sides().UsedInGame(kSide, 2) = 1;
  PinchRun().ForcedPinchRun = true;
  ManagePinchRunning();
  ASSERT_TRUE(PinchRun().PinchRunnerMade);
  EXPECT_EQ(g.Counts.RunnerOnBase[1], 20);
  EXPECT_EQ(g.Counts.BattingOrder(kSide, 1), 20);
  EXPECT_EQ(g.Counts.BattingOrderPosition(kSide, 1), 10);
  EXPECT_EQ(g.Counts.Fielders(kSide, 10), 20);
  EXPECT_EQ(std::string(g.Lineup.SubstituteCodes(kSide, 20).View()), "PR-DH");
  EXPECT_EQ(g.Players.GameEntryCodes(kSide, 20), 1 * 20 + 2);
  EXPECT_EQ(std::string(game::TrimmedText(g.Play.PitchLog[g.Play.PitchLogCount].Description.Raw())),
            ">Runner pinch runner at 1st");
  EXPECT_EQ(g.Play.PitchLog[g.Play.PitchLogCount].Inning, 199);
  EXPECT_TRUE(dialogs.shown.empty());  // no screen: no question, no box
}

// A runner chosen early whose bench is thin at a position he has played
// scores nothing from his speed, but is still scored on: the fast man
// marked to pinch-run, the only one not dropped, runs for the slow first
// baseman in the 7th. The bench catchers have left, so the man has the
// catcher's place to himself.
TEST_F(PinchRunningTest, AChosenRunnerWithThinCoverAtOneOfHisPositionsStillRuns) {
  test::FixedDraws draws(1, 0.5F);
  draws.Int(2, 2);
  game::GameState& g = game::Game();
  g.Counts.Inning = 7;
  for (int slot : {30, 31}) store::Sides().UsedInGame(kSide, slot) = 1;
  store::PlayerRecord& fast = store::Sides().SidePlayers(kSide, 20);
  fast.Fielding(2, 1).G = 2;
  fast.DepthRank(2, 1) = fast.DepthRank(2, 2) = 5;
  store::PlayerRecord& slow = store::Sides().SidePlayers(kSide, 3);
  slow.BaseRun = 1;
  slow.BattingExtra[3].G = 1;
  slow.Batting(3, 2).AB = 1;
  g.Counts.RunnerOnBase[1] = 3;
  PinchRun().PinchRunTarget = 3;
  PinchRun().PinchRunnerSpot = 2;
  PinchRun().ForcedPinchRun = false;
  ManagePinchRunning();
  EXPECT_EQ(Bench().BenchCountAtPosition[2], 1);
  ASSERT_TRUE(PinchRun().PinchRunnerMade);
  EXPECT_EQ(g.Counts.RunnerOnBase[1], 20);
  EXPECT_EQ(g.Counts.BattingOrder(kSide, 2), 20);
}

// A side with nobody who may ever run leaves the forced runner on base.
TEST_F(PinchRunningTest, AForcedRunWithNobodyToSendEndsAndLeavesTheRunner) {
  test::FixedDraws draws(1, 0.5F);
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::Sides().SidePlayers(kSide, slot).Team == kTeam && game::Game().Players.GameEntryCodes(kSide, slot) == 0) {
      store::Sides().UsedInGame(kSide, slot) = 1;
    }
  }
  PinchRun().ForcedPinchRun = true;
  ManagePinchRunning();
  EXPECT_FALSE(PinchRun().PinchRunnerMade);
  EXPECT_EQ(game::Game().Counts.RunnerOnBase[1], 2);
}

}  // namespace
}  // namespace zephra::manager
