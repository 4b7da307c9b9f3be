/*
 * Exercises the functions that append a closing remark to the text of a play: AddNoHitterLine,
 * AddLastOutLine and AddTieLine. The tests fill the shared state behind game::Game() and the
 * pitcher's record, call one of these without arguments, and read the result back through
 * PlayLineCount and the one-based line texts. Where chance plays a part, a ScriptedDraws object
 * that is alive during the call supplies the numbers, so its entries stand in the order in which
 * the function draws them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/step/notes/extra_play_lines.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class ExtraPlayLinesTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    store::Teams(kVisitors).City = "Rivertown";
    store::Teams(kHome).City = "Lakeview";
    PitcherRecord().LastName = "Ace";
    game::Game().Play.PitcherNameText = "Ace";
  }

  static std::string Line(int line) { return std::string(game::PlayLineText(line)); }
};

// The home pitcher, the only one his side used, in line for the win after
// the top of the ninth.
TEST_F(ExtraPlayLinesTest, AGameWithoutAHitEndsWithTheNoHitterOrPerfectGameLine) {
  struct Case {
    int hits, walks, hitBatsmen, errors, battersFaced, pitchersUsed;
    const char* line;  // empty: none
  };
  // A perfect game needs 27 batters faced and zeros in the four columns before that. Row five has
  // the same zeros but 28 batters, so the batters-faced total alone turns it into a no-hitter. One
  // hit, or a second pitcher used, gives no line at all.
  const Case cases[] = {
      {0, 0, 0, 0, 27, 1, "perfect game for Ace!!"},
      {0, 1, 0, 0, 28, 1, "no-hitter for Ace!!"},
      {0, 0, 1, 0, 28, 1, "no-hitter for Ace!!"},
      {0, 0, 0, 1, 28, 1, "no-hitter for Ace!!"},
      {0, 0, 0, 0, 28, 1, "no-hitter for Ace!!"},  // somebody reached on a dropped third strike
      {1, 0, 0, 0, 28, 1, ""},
      {0, 0, 0, 0, 27, 2, ""},
  };
  for (const Case& k : cases) {
    // A new set-up for each row, or the line and the HighlightWorthy flag of the row before would
    // carry over.
    SetUp();
    game::GameState& g = game::Game();
    g.GameOver = true;
    g.Counts.Inning = 9;
    g.Record.WinningPitcherSide = 2;
    g.Record.WinningPitcherSlot = kPitcher;
    g.PitchersUsedCount[2] = k.pitchersUsed;
    store::BattingStatLine& against = PitcherRecord().Against(3, 1);
    against.H = static_cast<std::int16_t>(k.hits);
    against.BB = static_cast<std::int16_t>(k.walks);
    against.HBP = static_cast<std::uint8_t>(k.hitBatsmen);
    g.Counts.TeamErrors[2] = k.errors;
    PitcherRecord().Pitching[3].BF = static_cast<std::int16_t>(k.battersFaced);
    AddNoHitterLine();
    AddNoHitterLine();  // told once a play
    const bool told = *k.line != '\0';
    ASSERT_EQ(g.Play.PlayLineCount, told ? 1 : 0) << k.line;
    if (told) {
      EXPECT_EQ(Line(1), k.line);
    }
    EXPECT_EQ(g.Records.HighlightWorthy, told);
  }
}

// The home side walks off: the pitcher of the play is the visitors' loser,
// and the line names the home pitcher in line for the win.
TEST_F(ExtraPlayLinesTest, TheNoHitterLineNamesThePitcherInLineForTheWin) {
  game::GameState& g = game::Game();
  g.GameOver = true;
  g.Counts.Inning = 9;
  g.Counts.BattingSide = 2;
  g.Counts.FieldingSide = 1;
  // The name has to come from the record at WinningPitcherSide and WinningPitcherSlot, so a
  // different one stands here to show a mix-up. The 29 batters faced below make it a no-hitter,
  // not a perfect game.
  g.Play.PitcherNameText = "Loser";
  PitcherRecord().Pitching[3].BF = 29;
  g.Record.WinningPitcherSide = 2;
  g.Record.WinningPitcherSlot = kPitcher;
  AddNoHitterLine();
  EXPECT_EQ(Line(1), "no-hitter for Ace!!");
}

TEST_F(ExtraPlayLinesTest, TheTrailingSideAtItsSecondOutLateIsDownToItsLastOut) {
  game::GameState& g = game::Game();
  g.Counts.Inning = 9;
  g.Counts.Outs = 2;
  g.Counts.TeamRuns[2] = 3;
  g.Play.Result = game::ResultCode::FlyOut;
  g.Play.PitchLogCount = 1;
  // One out in the log entry against two in Counts.Outs means that this play made the second out.
  g.Play.PitchLog[1].Outs = 1;
  {
    test::ScriptedDraws draws;
    draws.Int(3, 1).Int(10, 3);
    AddLastOutLine();
  }
  EXPECT_EQ(Line(1), "and Rivertown is down to its final out");
  {
    test::ScriptedDraws draws;
    draws.Int(3, 1).Int(10, 4);
    AddLastOutLine();
  }
  EXPECT_EQ(Line(2), "and Rivertown is down to its last out");
  // The second out was already made before the play, or the side leads.
  g.Play.PitchLog[1].Outs = 2;
  {
    // Just the draw of 1..3 is scripted: the wording draw of 1..10 is not reached when the outs or
    // the score rule the line out.
    test::ScriptedDraws draws;
    draws.Int(3, 1);
    AddLastOutLine();
  }
  g.Play.PitchLog[1].Outs = 1;
  g.Counts.TeamRuns[1] = 4;
  {
    test::ScriptedDraws draws;
    draws.Int(3, 1);
    AddLastOutLine();
  }
  EXPECT_EQ(g.Play.PlayLineCount, 2);
}

TEST_F(ExtraPlayLinesTest, AHomeRunThatTiesTheGameIsToldWithAnExclamationLate) {
  struct Case {
    int inning;
    int pick;
    const char* line;
  };
  // The fifth inning ends without an exclamation mark, the ninth and tenth with one. The draw of
  // 1..10 picks the wording.
  for (const Case& k : {Case{5, 1, "and just like that we're tied"}, Case{9, 4, "that ties things up!"},
                        Case{10, 9, "and just like that the game is tied!"}}) {
    SetUp();
    game::GameState& g = game::Game();
    g.Play.Result = game::ResultCode::HomeRun;
    g.Counts.Inning = k.inning;
    g.Counts.TeamRuns[1] = g.Counts.TeamRuns[2] = 2;
    test::ScriptedDraws draws;
    draws.Int(2, 1).Int(4, 1).Int(10, k.pick);
    AddTieLine();
    EXPECT_EQ(Line(1), k.line);
  }
}

TEST_F(ExtraPlayLinesTest, NoTieLineWhenTheHomeRunToldItOrTheScoreIsNotTied) {
  game::GameState& g = game::Game();
  g.Play.Result = game::ResultCode::HomeRun;
  g.Counts.Inning = 9;
  g.Counts.TeamRuns[1] = g.Counts.TeamRuns[2] = 2;
  g.Play.ExtraBase.HomeRunCommentAdded = true;
  {
    // The script is empty because HomeRunCommentAdded ends the call before a draw is due; the
    // untied score below is turned away after the draw of 1..2.
    test::ScriptedDraws none;
    AddTieLine();
  }
  g.Play.ExtraBase.HomeRunCommentAdded = false;
  g.Counts.TeamRuns[1] = 3;
  {
    test::ScriptedDraws draws;
    draws.Int(2, 1);
    AddTieLine();
  }
  EXPECT_EQ(g.Play.PlayLineCount, 0);
}

}  // namespace
}  // namespace zephra::engine
