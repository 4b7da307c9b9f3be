/*
 * Checks the marks WriteBatterAndPitcherNotes leaves on the scoresheet before a batter's turn. The
 * batter's cell gets the inning mark when he leads off, and a pitching change writes an entry note
 * for the new man and an exit note for the old one. The fixture puts the visitors in the fifth
 * inning and in column 4, which is where the 4 in the pitchers' notes comes from.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/step/play_notes.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "support/fixtures/outcome_test.h"

namespace zephra::engine {
namespace {

class ScoresheetNotesTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    game::GameCounts& c = game::Game().Counts;
    c.Inning = 5;
    game::Game().Sheet.ScoresheetColumn[1] = 4;
  }

  static game::ScoresheetCell& Cell() { return game::Game().Sheet.ScoresheetCells(1, 4)[kBatter]; }
};

// The batter in the spot the game is at (slot 3) and his cell in column 4.
TEST_F(ScoresheetNotesTest, TheLeadOffBatterOfAnInningGetsItsMarkOnce) {
  struct Case {
    const char* cell;
    int outs;
    int runnerOnSecond;
    bool extraInningRule;
    int inning;
    const char* after;
  };
  const Case cases[] = {
      {"", 0, 0, false, 5, "5>"},
      {"   ", 0, 0, false, 5, "5>"},
      {"CS", 0, 0, false, 5, "CS 5>"},
      {"CS   ", 1, 0, false, 5, "CS"},
      {"CS 5>", 0, 0, false, 5, "CS 5>"},  // the next pitch of his turn
      {"", 1, 0, false, 5, "  "},          // not leading off: an empty cell becomes two blanks
      {"K", 1, 0, false, 5, "K"},
      {"", 0, 9, false, 10, "  "},          // a runner on second without the extra-inning rule
      {"", 0, 9, true, 10, "10>"},
      {"", 0, 9, true, 9, "  "},            // the rule starts after the scheduled innings
  };
  for (const Case& k : cases) {
    SetUp();
    game::GameCounts& c = game::Game().Counts;
    c.Outs = k.outs;
    c.Inning = k.inning;
    c.RunnerOnBase[2] = k.runnerOnSecond;
    // Kept in step with RunnerOnBase, so that both descriptions of the bases agree.
    c.BaseSituation = k.runnerOnSecond != 0 ? game::BaseState::Second : game::BaseState::Empty;
    store::League().LeagueRules.ExtraInningsRunnerOn2nd = k.extraInningRule ? 1 : 0;
    Cell() = std::string_view(k.cell);
    WriteBatterAndPitcherNotes();
    EXPECT_EQ(std::string(Cell().View()), k.after) << k.cell << " outs " << k.outs << " inning " << k.inning;
  }
}

// A relief pitcher's first batter and his predecessor's last one.
TEST_F(ScoresheetNotesTest, ANewPitcherNotesWhereHeCameInAndWhereTheOtherWentOut) {
  struct Case {
    int spot;
    const char* entry;
    const char* exit;
  };
  for (const Case& k : {Case{5, "AB4-5", "AB4-4"}, Case{1, "AB4-1", "AB3-9"}}) {
    SetUp();
    game::GameState& g = game::Game();
    g.Counts.BattingSpot[1] = k.spot;
    // Slot 9 is listed as the home side's second pitcher and is also the current one, which makes
    // kPitcher his predecessor.
    g.PitchersUsedCount[2] = 2;
    g.PitchersUsed(2, 2) = 9;
    g.Counts.CurrentPitcher = 9;
    WriteBatterAndPitcherNotes();
    EXPECT_EQ(g.Sheet.PitcherEntryNote(2, kPitcher), std::string_view("AB1-1"));
    EXPECT_EQ(std::string(g.Sheet.PitcherEntryNote(2, 9).View()), k.entry);
    EXPECT_EQ(std::string(g.Sheet.PitcherExitNote(2, kPitcher).View()), k.exit);
  }
}

TEST_F(ScoresheetNotesTest, APitcherWhoHasFacedABatterKeepsHisNotes) {
  game::GameState& g = game::Game();
  g.PitchersUsedCount[2] = 2;
  g.PitchersUsed(2, 2) = 9;
  g.Counts.CurrentPitcher = 9;
  // Two batters faced mean he is no longer new, so his entry note stays and no exit note is
  // written for kPitcher. The number is also carried into PitcherBattersFaced.
  store::Sides().SidePlayers(2, 9).Pitching[3].BF = 2;
  g.Sheet.PitcherEntryNote(2, 9) = "AB2-7";
  WriteBatterAndPitcherNotes();
  EXPECT_EQ(g.Sheet.PitcherEntryNote(2, 9), std::string_view("AB2-7"));
  EXPECT_TRUE(g.Sheet.PitcherExitNote(2, kPitcher).Empty());
  EXPECT_EQ(g.Turns.PitcherBattersFaced, 2);
}

}  // namespace
}  // namespace zephra::engine
