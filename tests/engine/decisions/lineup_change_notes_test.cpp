/*
 * These tests check how DescribeLineupChanges turns a changed batting order into substitution
 * codes, entry codes, notes and log lines. The fixture records the starting lineups as already
 * coded, each test then alters a spot, and the function is expected to find the difference. The
 * stored code also stops a move from being reported twice, since it changes along with the first
 * report.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/step/substitutions.h"
#include "game/state.h"
#include "narration/vocabulary/word_lists.h"
#include "support/fixtures/outcome_test.h"

namespace zephra::engine {
namespace {

// Both lineups as the first inning coded them, one out in the 7th; the
// visitors' catcher (slot 2, "Backstop") bats second and the bench player
// in slot 20 ("Pinch") is at hand.
class LineupChangeNotesTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    game::GameState& g = game::Game();
    for (int side = 1; side <= 2; ++side) {
      for (int spot = 1; spot <= 9; ++spot) {
        const int slot = g.Counts.BattingOrder(side, spot);
        // Gives the player in spot n the abbreviation of position n, so the visitors' second spot
        // starts as the catcher.
        g.Lineup.SubstituteCodes(side, slot) = narration::kPositionAbbreviations[static_cast<std::size_t>(spot)];
        // An entry code is the spot times 20 plus the player's turn in that spot: the starter in
        // spot 4 gets 81 and his replacement 82.
        g.Players.GameEntryCodes(side, slot) = spot * 20 + 1;
        g.Lineup.SpotPlayerCount(side, spot) = 1;
      }
    }
    store::Sides().SidePlayers(1, 2).ShortName = "Backstop";
    store::Sides().SidePlayers(1, 2).LastName = "Backstop";
    // Copies a complete player first and renames him afterwards. In the other order, the copy
    // would overwrite the new names.
    store::Sides().SidePlayers(1, 20) = store::Sides().SidePlayers(1, 3);
    store::Sides().SidePlayers(1, 20).ShortName = "Pinch";
    store::Sides().SidePlayers(1, 20).LastName = "Pinch";
    g.Counts.Inning = 7;
    g.Counts.Outs = 1;
  }

  static std::string Code(int slot) { return std::string(game::Game().Lineup.SubstituteCodes(1, slot).View()); }
  static int Notes() { return game::Game().Records.SubstitutionNoteCount[1]; }
  static std::string Note(int n) { return std::string(game::TrimmedText(game::Game().Records.SubstitutionNotes(1, n).View())); }
  static std::string LastLog() {
    const game::CurrentPlay& play = game::Game().Play;
    // The count is also the index of the newest entry, so no 1 is subtracted.
    return std::string(game::TrimmedText(play.PitchLog[play.PitchLogCount].Description.Raw()));
  }
};

TEST_F(LineupChangeNotesTest, SubstitutionCodesFollowTheMoves) {
  struct Case {
    const char* before;
    int slot;
    int spot;
    int position;
    const char* after;
  };
  // Position 3 adds 1B to either starting code. The last row shows that a code which already has
  // its second part stays unchanged when the player moves again, here to position 7.
  const Case cases[] = {
      {"PH", 20, 3, 3, "PH-1B"},     // a pinch hitter who stays in at first base
      {"C", 2, 2, 3, "C-1B"},        // the starting catcher moved to first
      {"PH-1B", 20, 3, 7, "PH-1B"},  // a pinch hitter at first who moves on
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.after);
    game::GameState& g = game::Game();
    g.Counts.BattingOrder(1, k.spot) = k.slot;
    g.Counts.BattingOrderPosition(1, k.spot) = k.position;
    g.Lineup.SubstituteCodes(1, k.slot) = std::string_view(k.before);
    // Marks the player as already entered as the second man of his spot, for example 62 for spot
    // 3, so the case tests the code change and not a new entry.
    g.Players.GameEntryCodes(1, k.slot) = k.spot * 20 + 2;
    DescribeLineupChanges();
    EXPECT_EQ(Code(k.slot), k.after);
  }
}

TEST_F(LineupChangeNotesTest, AMoveIsNotedOnceFromTheSecondInningOn) {
  game::GameState& g = game::Game();
  // In the first inning the code still changes, but no note or log line may appear.
  g.Counts.Inning = 1;
  g.Counts.BattingOrderPosition(1, 2) = 3;
  const int logged = g.Play.PitchLogCount;
  DescribeLineupChanges();
  EXPECT_EQ(Code(2), "C-1B");
  EXPECT_EQ(Notes(), 0);
  EXPECT_EQ(g.Play.PitchLogCount, logged);

  // Puts the old code back so the same move is found again, this time in the 7th.
  g.Lineup.SubstituteCodes(1, 2) = std::string_view("C");
  g.Counts.Inning = 7;
  DescribeLineupChanges();
  // The first call has already stored C-1B, so this one must add neither a note nor a log line.
  DescribeLineupChanges();
  ASSERT_EQ(Notes(), 1);
  EXPECT_EQ(Note(1), "Backstop moved to 1B in the 7th");
  EXPECT_EQ(g.Play.PitchLogCount, logged + 1);
  EXPECT_EQ(LastLog(), ">Backstop playing 1B");
  EXPECT_EQ(g.Play.PitchLog[g.Play.PitchLogCount].Inning, 199);
}

TEST_F(LineupChangeNotesTest, TheSecondPlayerOfASpotGetsItsEntryCode) {
  game::GameState& g = game::Game();
  g.Counts.BattingOrder(1, 4) = 20;
  g.Lineup.SubstituteCodes(1, 20) = std::string_view("PH");
  g.Counts.BattingOrderPosition(1, 4) = 11;
  DescribeLineupChanges();
  // 4 * 20 + 2 = 82, and the number of players used in the spot rises from 1 to 2. Position 11
  // leaves the code at PH because he has not taken the field.
  EXPECT_EQ(g.Players.GameEntryCodes(1, 20), 82);
  EXPECT_EQ(g.Lineup.SpotPlayerCount(1, 4), 2);
  EXPECT_EQ(Code(20), "PH");
}

}  // namespace
}  // namespace zephra::engine
