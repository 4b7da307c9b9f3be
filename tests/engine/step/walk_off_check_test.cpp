/*
 * Puts hand-set scores, outs and innings into the game state and runs CheckWalkOffAndNoHitter on
 * them, with no pitch played. The tests look at what the check leaves behind: the game-over flag,
 * the note and score text, the highlights file and the line told for a no-hitter. GameOver and
 * WalkOffCheckDone stay set after a call, so the tests that loop over a table clear them before
 * every case.
 */
#include "engine/step/walk_off_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/parts/league_files/highlight_record.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "support/fixtures/box_game_test.h"

namespace zephra::engine {
namespace {

using game::Game;

class WalkOffCheckTest : public test::BoxGameTest {
 protected:
  void SetUp() override {
    BoxGameTest::SetUp();
    ClearGameLines();
    game::GameCounts& c = Game().Counts;
    // An error of the winning side turns a perfect game into a no-hitter, so the counts start at
    // zero.
    c.TeamErrors = {};
    c.Inning = 9;
    Game().Play.PitcherNameText = "Ace";
    // The check appends the final score to this text, which makes a second append easy to see.
    Game().Scoring.PlayDescription = "Doe singles";
  }

  // The winning pitcher's side follows the score given; a tie falls to the visitors, as only home
  // > visitors gives side 2.
  static void HomeBatsWithScore(int visitors, int home, int outs) {
    game::GameCounts& c = Game().Counts;
    c.BattingSide = 2;
    c.FieldingSide = 1;
    c.TeamRuns[1] = visitors;
    c.TeamRuns[2] = home;
    c.Outs = outs;
    Game().Record.WinningPitcherSide = home > visitors ? 2 : 1;
    Game().Record.WinningPitcherSlot = 1;
  }

  // A file not written yet counts as 0 bytes, so sizes can be compared before the first highlight
  // is saved.
  std::uintmax_t HighlightBytes() const {
    const std::filesystem::path file = folder_.Path() / game::kHighlightsFile;
    return std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
  }
};

TEST_F(WalkOffCheckTest, AWalkOffEndsTheGameWithItsNoteScoreAndHighlightOnce) {
  HomeBatsWithScore(3, 4, 1);
  // With two pitchers used no no-hitter line is told, which is why PlayLineCount must still be 0
  // at the end.
  Game().PitchersUsedCount[2] = 2;
  // Starts as something other than "N", so the later check proves that the call wrote it.
  Game().ZoomTarget = std::string_view("5");
  CheckWalkOffAndNoHitter();
  const game::GameState& g = Game();
  EXPECT_TRUE(g.GameOver);
  EXPECT_EQ(g.Runs.WalkOffOutsNote.View(), "1 out when winning run scored");
  EXPECT_EQ(g.Scoring.PlayDescription.View(), "Doe singles, Lakeview 4 Rivertown 3");
  EXPECT_EQ(g.ZoomTarget.View(), "N");
  const std::uintmax_t saved = HighlightBytes();
  EXPECT_GT(saved, 0u);

  // A throw routine ran the check already: the play's own call adds nothing.
  CheckWalkOffAndNoHitter();
  EXPECT_EQ(g.Scoring.PlayDescription.View(), "Doe singles, Lakeview 4 Rivertown 3");
  EXPECT_EQ(HighlightBytes(), saved);
  EXPECT_EQ(g.Play.PlayLineCount, 0);
}

TEST_F(WalkOffCheckTest, TheGameEndsOnlyFromTheLastScheduledInningAndWhenItIsDecided) {
  struct Case {
    const char* name;
    int inning;
    int battingSide;
    int visitors;
    int home;
    int outs;
    bool over;
  };
  // An extra-inning lead in the top half decides nothing while the home side has yet to bat, and a
  // tie after three outs plays on: 5-3 ends the ninth, 3-3 does not.
  const Case cases[] = {
      {"top of the 9th, home ahead after three outs", 9, 1, 2, 3, 3, true},
      {"top of the 10th, visitors ahead with one out", 10, 1, 4, 3, 1, false},
      {"bottom of the 8th, home ahead", 8, 2, 1, 3, 1, false},
      {"bottom of the 9th, visitors ahead after three outs", 9, 2, 5, 3, 3, true},
      {"bottom of the 9th, tied after three outs", 9, 2, 3, 3, 3, false},
  };
  for (const Case& c : cases) {
    game::GameState& g = Game();
    g.GameOver = false;
    g.Play.WalkOffCheckDone = false;
    g.Counts.Inning = c.inning;
    g.Counts.BattingSide = c.battingSide;
    // 3 minus the side gives the other one: 1 becomes 2 and 2 becomes 1.
    g.Counts.FieldingSide = 3 - c.battingSide;
    g.Counts.TeamRuns[1] = c.visitors;
    g.Counts.TeamRuns[2] = c.home;
    g.Counts.Outs = c.outs;
    // Two pitchers on both sides keep the no-hitter part out of these cases, whichever side wins.
    g.PitchersUsedCount[1] = g.PitchersUsedCount[2] = 2;
    CheckWalkOffAndNoHitter();
    EXPECT_EQ(g.GameOver, c.over) << c.name;
  }
}

TEST_F(WalkOffCheckTest, AWinWithoutAHitByOnePitcherIsANoHitterOrAPerfectGame) {
  struct Case {
    const char* name;
    int pitchersUsed;
    int hits;
    int walks;
    int hitBatsmen;
    int errors;
    const char* line;  // empty for none
    bool walkOff = false;  // the home side wins it batting, the visitors' Ace on the mound
  };
  const Case cases[] = {
      {"perfect", 1, 0, 0, 0, 0, "perfect game for Ace!!"},
      {"a hit batsman does not spoil it", 1, 0, 0, 1, 0, "perfect game for Ace!!"},
      {"one walk", 1, 0, 1, 0, 0, "no-hitter for Ace!!"},
      {"an error of his side", 1, 0, 0, 0, 1, "no-hitter for Ace!!"},
      {"three hits", 1, 3, 0, 0, 0, ""},
      {"a reliever came in", 2, 0, 0, 0, 0, ""},
      {"a walk-off names the home side's pitcher", 1, 0, 1, 0, 0, "no-hitter for Homer!!", true},
  };
  for (const Case& c : cases) {
    game::GameState& g = Game();
    g.GameOver = false;
    g.Play.WalkOffCheckDone = false;
    g.Play.NoHitterTold = false;
    // Counting from zero makes the count after the call the number of lines this case added.
    g.Play.PlayLineCount = 0;
    g.Records.HighlightWorthy = false;
    // Visitors batted in the 9th and made the third out, the home side ahead;
    // or the home side scored the winning run.
    g.Counts.BattingSide = c.walkOff ? 2 : 1;
    g.Counts.FieldingSide = c.walkOff ? 1 : 2;
    g.Counts.TeamRuns[1] = 0;
    g.Counts.TeamRuns[2] = c.walkOff ? 1 : 2;
    g.Counts.Outs = c.walkOff ? 1 : 3;
    // The walk-off case must take the name from the player record, because PitcherNameText still
    // says "Ace", the visitors' man on the mound.
    Player(2, 1).LastName.Set("Homer");
    g.Counts.TeamErrors[2] = c.errors;
    g.Record.WinningPitcherSide = 2;
    g.Record.WinningPitcherSlot = 1;
    g.PitchersUsedCount[2] = c.pitchersUsed;
    // The same side and slot as the winning pitcher set above; hits and walks put anywhere else
    // would not spoil his game.
    store::BattingStatLine& against = Player(2, 1).Against(3, 1);
    against.H = static_cast<std::int16_t>(c.hits);
    against.BB = static_cast<std::int16_t>(c.walks);
    against.HBP = static_cast<std::uint8_t>(c.hitBatsmen);
    CheckWalkOffAndNoHitter();
    EXPECT_TRUE(g.GameOver) << c.name;
    const std::string said = g.Play.PlayLineCount >= 1 ? std::string(game::PlayLineText(g.Play.PlayLineCount)) : "";
    EXPECT_EQ(said, c.line) << c.name;
    EXPECT_EQ(g.Play.PlayLineCount, c.line[0] == '\0' ? 0 : 1) << c.name;
    EXPECT_EQ(g.Records.HighlightWorthy, c.line[0] != '\0') << c.name;
  }
}

}  // namespace
}  // namespace zephra::engine
