/*
 * Checks the corrections a person can make by hand to a game: stepping a fielder's or pitcher's
 * counts, and moving or deleting base runners. Each test plants starting values straight in the
 * game counts or a player's record, calls the step or move, then reads back both its answer and
 * the stored numbers.
 */
#include <gtest/gtest.h>

#include "engine/manual_entry/entry_edits.h"
#include "game/state.h"
#include "narration/startup_tables.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::engine {
namespace {

class EntryEditsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::SetUpDemoGame(drive_, 1, 2, game::ManagerType::Human);
  }
  static int Slot(int side, int position) { return game::Game().Counts.Fielders(side, position); }
  static store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }
};

TEST_F(EntryEditsTest, FieldingCountsStayWithinZeroAndThirtyNine) {
  const int slot = Slot(2, 6);
  store::FieldingStatLine& game = Player(2, slot).Fielding(6, 3);
  game.A = 39;
  game.E = 0;
  // A refused step answers false and leaves the count alone: 39 + 1 and 0 - 1 would both leave the
  // range.
  EXPECT_FALSE(StepFielderCount(2, 6, EditRow::Assists, 1));
  EXPECT_FALSE(StepFielderCount(2, 6, EditRow::Errors, -1));
  EXPECT_EQ(game.A, 39);
  EXPECT_EQ(game.E, 0);
  EXPECT_TRUE(StepFielderCount(2, 6, EditRow::Assists, -1));
  EXPECT_EQ(FielderEditCount(2, 6, EditRow::Assists), 38);
}

TEST_F(EntryEditsTest, AnErrorAddedOrTakenMovesTheLineScoreOnce) {
  game::GameCounts& c = game::Game().Counts;
  const int slot = Slot(2, 4);
  // Read before the step, since the demo player may already have season errors; the game line is
  // expected to start at 0.
  const int season = Player(2, slot).Fielding(4, 2).E;
  EXPECT_TRUE(StepFielderCount(2, 4, EditRow::Errors, 1));
  EXPECT_EQ(Player(2, slot).Fielding(4, 2).E, season + 1);
  EXPECT_EQ(Player(2, slot).Fielding(4, 3).E, 1);
  EXPECT_EQ(c.TeamErrors[2], 1);
  EXPECT_EQ(c.InningErrors(2, c.Inning), 1);
  EXPECT_TRUE(StepFielderCount(2, 4, EditRow::Errors, -1));
  EXPECT_EQ(c.TeamErrors[2], 0);
  EXPECT_EQ(c.InningErrors(2, c.Inning), 0);
}

TEST_F(EntryEditsTest, EarnedRunsNeverExceedRuns) {
  const int slot = Slot(2, 1);
  store::PitchingStatLine& game = Player(2, slot).Pitching[3];
  game.ER = 2;
  game.R = 2;
  // With both at 2, an earned run more (3 against 2) or a run fewer (1 against 2) breaks the rule,
  // so runs must rise to 3 before earned runs can follow.
  EXPECT_FALSE(StepPitcherCount(2, slot, EditRow::EarnedRuns, 1));
  EXPECT_FALSE(StepPitcherCount(2, slot, EditRow::Runs, -1));
  EXPECT_TRUE(StepPitcherCount(2, slot, EditRow::Runs, 1));
  EXPECT_EQ(game.R, 3);
  EXPECT_TRUE(StepPitcherCount(2, slot, EditRow::EarnedRuns, 1));
  EXPECT_EQ(game.ER, 3);
  // Shown, a game's runs below its earned runs rise to them.
  game.R = 1;
  EXPECT_EQ(PitcherEditCount(2, slot, EditRow::Runs), 3);
}

TEST_F(EntryEditsTest, RunnersAreMovedOnOrRemovedFromTheirBase) {
  game::GameCounts& c = game::Game().Counts;
  c.RunnerOnBase[1] = c.BattingOrder(c.BattingSide, 5);
  c.RunnerOnBase[2] = c.BattingOrder(c.BattingSide, 6);
  const std::string first(game::TrimmedText(Player(c.BattingSide, c.RunnerOnBase[1]).LastName.Raw()));
  EXPECT_EQ(MoveRunnerCaption(1), "1st: " + first + " To 2nd");
  // Second base is taken, so the man on first has to wait; third is empty, so the man on second
  // may go.
  EXPECT_FALSE(MoveRunnerAllowed(1));
  EXPECT_TRUE(MoveRunnerAllowed(2));
  EXPECT_EQ(MoveRunnerCaption(3), "3rd: N/A");
  EXPECT_EQ(DeleteRunnerCaption(3), "Delete 3rd: N/A");
  EXPECT_EQ(MoveRunnerQuestion(1), "Send " + first + " To 2nd?");
  // Kept aside because the move empties the base he leaves, setting it to 0.
  const int second = c.RunnerOnBase[2];
  MoveRunnerOn(2);
  EXPECT_EQ(c.RunnerOnBase[3], second);
  EXPECT_EQ(c.RunnerOnBase[2], 0);
  DeleteRunner(1);
  EXPECT_EQ(c.RunnerOnBase[1], 0);
}

}  // namespace
}  // namespace zephra::engine
