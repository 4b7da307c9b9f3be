/*
 * Checks the game's running records: its length, the pitch limits of starters, save candidates and
 * pinch runner notes. The engine functions that update them take no arguments, so each test first
 * writes the shared game, fatigue and cursor state, calls the function and reads the same state
 * back. Tables of cases loop over one state and therefore set again whatever the previous round
 * changed.
 */
#include <gtest/gtest.h>

#include "engine/bookkeeping/game_time.h"
#include "engine/bookkeeping/pinch_runner_notes.h"
#include "engine/bookkeeping/save_situation.h"
#include "engine/bookkeeping/starter_limits.h"
#include "narration/state.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class GameRecordsTest : public test::OutcomeTest {};

TEST(GameTime, MinutesAreTwoDigits) {
  EXPECT_EQ(MinutesText(0), std::string_view("00"));
  EXPECT_EQ(MinutesText(5), std::string_view("05"));
  EXPECT_EQ(MinutesText(42), std::string_view("42"));
}

// 150 pitches by one pitcher in a modern season without the clock rule:
// 150 x 0.67 = 100.5 minutes, shown as 1:40.
TEST_F(GameRecordsTest, OneHundredFiftyPitchesTakeAnHourAndForty) {
  game::GameState& g = game::Game();
  g.PitchesThrown(2, kPitcher) = 150;
  test::ScriptedDraws draws;
  // The script follows the order of the engine's draws: one of 20 for each slot of both sides, and
  // two of 5 more right after the slot that threw pitches. Draws scripted in another order would
  // not match.
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= 9; ++slot) {
      draws.Int(20, 20);
      if (side == 2 && slot == kPitcher) draws.Int(5, 3).Int(5, 3);
    }
  }
  draws.Int(20, 20).Int(20, 20).Int(20, 20);
  UpdateGameTime();
  EXPECT_EQ(g.Records.GameTimeHours, 1);
  EXPECT_EQ(g.Records.GameTimeMinutes, 40);
  EXPECT_EQ(g.Records.GameTimeMinutesText, std::string_view("40"));
  EXPECT_EQ(g.Records.CurrentYear, kSeason);
}

TEST_F(GameRecordsTest, AStarterInReliefIsHeldToSeventyFivePitches) {
  struct Case {
    int estimated;
    int limitAfter;
    int estimatedAfter;
  };
  store::SideFatigueTables& f = store::FatigueTables();
  // The limit falls by 35, from 110 to 75, and the expected estimates fit the same drop: 100
  // becomes 65, while 80 would become 45 and is held at 50.
  for (const Case& c : {Case{100, 75, 65}, Case{80, 75, 50}}) {
    f.PitchLimitToday(2, 7) = 110;
    f.EstimatedPitchCount(2, 7) = c.estimated;
    // The function finds its player through the cursor, so side and slot must be set before the
    // call.
    store::Cursor().CurrentSide = 2;
    store::Cursor().PlayerSlot = 7;
    LimitStartersInRelief();
    EXPECT_EQ(f.PitchLimitToday(2, 7), c.limitAfter) << c.estimated;
    EXPECT_EQ(f.EstimatedPitchCount(2, 7), c.estimatedAfter) << c.estimated;
  }
}

// Once per game, and only for starters off the mound who could pitch past 75.
TEST_F(GameRecordsTest, IdleStartersAreLimitedOncePerGame) {
  store::SideFatigueTables& f = store::FatigueTables();
  store::Sides().SidePlayers(2, 7).Pitching[1].GS = 20;
  f.PitchLimitToday(2, 7) = f.PitchLimitToday(2, kPitcher) = 110;
  f.EstimatedPitchCount(2, 7) = f.EstimatedPitchCount(2, kPitcher) = 100;
  // A slot other than those under test, to show that the walk over the players leaves the cursor
  // where it was.
  store::Cursor().PlayerSlot = 33;
  LimitIdleStarters();
  EXPECT_EQ(f.PitchLimitToday(2, 7), 75);
  EXPECT_EQ(f.PitchLimitToday(2, kPitcher), 110);
  EXPECT_EQ(store::Cursor().PlayerSlot, 33);
  // Raising the limit again makes a second limiting visible: it would bring back 75.
  f.PitchLimitToday(2, 7) = 110;
  LimitIdleStarters();
  EXPECT_EQ(f.PitchLimitToday(2, 7), 110);
}

// The home side leads; its pitcher has just come in.
TEST_F(GameRecordsTest, AReliefPitcherEntersASaveSituation) {
  struct Case {
    int inning;
    int outs;
    int lead;
    bool runnerOn;
    bool save;
  };
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // A save needs three innings left, or a lead of three at most with a full inning left, or the
  // tying run no farther than on deck. With one out in the ninth and a lead of three, the tying
  // run is on deck only if a runner is on.
  for (const Case& s : {Case{6, 0, 7, false, true}, Case{9, 1, 3, false, false}, Case{9, 1, 3, true, true},
                        Case{9, 0, 3, false, true}, Case{8, 1, 4, false, false}, Case{7, 0, 5, false, true}}) {
    c.Inning = s.inning;
    c.Outs = s.outs;
    c.TeamRuns[1] = 1;
    c.TeamRuns[2] = 1 + s.lead;
    c.RunnerOnBase[1] = s.runnerOn ? 4 : 0;
    game::Game().Record.WinningPitcherSide = 2;
    game::Game().Record.WinningPitcherSlot = 12;
    // A case that ends in a save leaves both the slot and the hold set, which would spoil the next
    // round.
    c.SavePitcherSlot = 0;
    store::Sides().SidePlayers(2, kPitcher).Pitching[3].Hold = 0;
    CheckSaveSituation();
    EXPECT_EQ(c.SavePitcherSlot, s.save ? kPitcher : 0) << s.inning << " " << s.outs << " " << s.lead;
    EXPECT_EQ(store::Sides().SidePlayers(2, kPitcher).Pitching[3].Hold, s.save ? 1 : 0);
  }
}

TEST_F(GameRecordsTest, ThePitcherInLineForTheWinIsNeverASaveCandidate) {
  game::GameCounts& c = game::Game().Counts;
  c.Inning = 9;
  c.TeamRuns[2] = 1;
  game::Game().Record.WinningPitcherSide = 2;
  game::Game().Record.WinningPitcherSlot = kPitcher;
  // He starts out as the candidate, so the zero expected below proves that the call takes the
  // standing away and does not merely fail to grant it.
  c.SavePitcherSlot = kPitcher;
  game::Game().Records.ReturningPitcher = true;
  CheckSaveSituation();
  EXPECT_EQ(c.SavePitcherSlot, 0);
  EXPECT_FALSE(game::Game().Records.ReturningPitcher);
}

// The pitcher has faced batters: his save situation was settled when he came in.
TEST_F(GameRecordsTest, APitcherAlreadyInTheGameKeepsHisStanding) {
  game::GameState& g = game::Game();
  g.Counts.Inning = 9;
  g.Counts.TeamRuns[2] = 2;
  g.Record.WinningPitcherSide = 2;
  g.Record.WinningPitcherSlot = 12;
  // A lead of two in the ninth would otherwise make him a candidate; the pitches already thrown
  // are what stops it.
  g.PitchesThrown(2, kPitcher) = 14;
  CheckSaveSituation();
  EXPECT_EQ(g.Counts.SavePitcherSlot, 0);
}

// A pinch runner for the cleanup hitter: the note is written once.
TEST_F(GameRecordsTest, APinchRunnerIsNotedOnce) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  narration::Names().OrdinalTexts[7] = "7th";
  c.Inning = 7;
  // Slot 14 now stands in the fourth spot, where slot 4 batted; the note takes both names from
  // these slots.
  c.BattingOrder(1, 4) = 14;
  c.BattingOrderPosition(1, 4) = 12;
  g.Players.GameEntryCodes(1, 4) = 81;
  g.Players.GameEntryCodes(1, 14) = 82;
  store::Sides().SidePlayers(1, 4).ShortName = "Slugger";
  store::Sides().SidePlayers(1, 14).ShortName = "Speedy";
  RecordPinchRunnerNotes();
  RecordPinchRunnerNotes();
  EXPECT_EQ(g.Records.SubstitutionNoteCount[1], 1);
  EXPECT_EQ(g.Records.SubstitutionNotes(1, 1), std::string_view("Speedy ran for Slugger in the 7th"));
}

}  // namespace
}  // namespace zephra::engine
