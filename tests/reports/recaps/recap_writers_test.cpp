/*
 * Checks single recap sentences on small hand-made boxes instead of a whole game. The fixture
 * empties the box records, and each test fills in just the half innings, the note or the pitching
 * decision that it needs before it renders the recap as file lines or as a printout. Side 1
 * appears in the lines as RIV and side 2 as LAK. Two tests also watch the random generators,
 * because a recap may draw from the display generator but must leave the game's own draws
 * untouched.
 */
#include "reports/recaps/recap_writers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state.h"
#include "postgame/state.h"
#include "store/basics/display_random.h"
#include "store/basics/random.h"
#include "support/fixtures/box_game_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::reports {
namespace {

class RecapWritersTest : public test::BoxGameTest {
 protected:
  void SetUp() override {
    BoxGameTest::SetUp();
    game::GameState& g = game::Game();
    g.GameInProgress = false;
    g.GameOver = true;
    ClearGameLines();
    postgame::BoxScoreState& box = postgame::Box();
    // Both records are emptied before the marker and the inning are set, since the reset would
    // wipe them. Inning 9 makes the ninth the last inning of the game for the tests below.
    box.CurrentBoxScore = {};
    box.CurrentBoxScoreText = {};
    box.CurrentBoxScoreText.InningTablesMarker = 55;
    box.CurrentBoxScore.Game.Inning = 9;
  }

  static std::vector<std::string> FileLines() {
    std::vector<std::string> lines;
    DisplayGameRecap(lines, false);
    return lines;
  }

  // Compares whole lines, trailing blank included, which is why the expected sentences end in a
  // full stop and a space.
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines) {
      if (l == line) return true;
    }
    return false;
  }

  // The side is the one at bat, and the runs, hits and walks are stored under it. The errors
  // belong to the fielders and go under 3 - side: for side 1 at bat they are stored under side 2.
  static void HalfInning(int inning, int side, int batters, int runs, int hits, int walks, int errors) {
    postgame::BoxScoreState& box = postgame::Box();
    box.CurrentBoxScoreText.InningBatters(inning, side) = static_cast<std::uint8_t>(batters);
    box.CurrentBoxScore.Header.InningRuns(inning, side) = static_cast<std::uint8_t>(runs);
    box.CurrentBoxScoreText.InningHits(inning, side) = static_cast<std::uint8_t>(hits);
    box.CurrentBoxScoreText.InningWalks(inning, side) = static_cast<std::uint8_t>(walks);
    box.CurrentBoxScore.InningErrors(inning, 3 - side) = static_cast<std::uint8_t>(errors);
  }

  // A starter of side 1 who went the distance against a side that scored.
  static void CompleteGameWinner(int wins, int losses) {
    postgame::BoxScoreState& box = postgame::Box();
    box.CurrentBoxScore.Header.WinningSide = 1;
    box.CurrentBoxScore.Header.WinningPitcherSlot = 1;
    box.CurrentBoxScore.Header.TeamRuns[2] = 3;
    box.CurrentBoxScoreText.WinnerWins = static_cast<std::uint8_t>(wins);
    box.CurrentBoxScoreText.WinnerLosses = static_cast<std::uint8_t>(losses);
    Player(1, 1).FirstName = "Ace";
    Player(1, 1).LastName = "Arm";
    Player(1, 1).Pitching[3].GS = 1;
    Player(1, 1).Pitching[3].CG = 1;
    // 27 outs are nine full innings, in keeping with the complete game, and the 3 earned runs
    // match the 3 runs given to side 2 above.
    Player(1, 1).Pitching[3].Outs = 27;
    Player(1, 1).Pitching[3].ER = 3;
    Player(1, 1).Against(3, 2).H = 8;
  }
};

TEST_F(RecapWritersTest, TheFileFormTakesTheFiveCharacterInningColumnAndTheErrorComma) {
  // The arguments after inning and side are batters, runs, hits, walks and errors, so this is 5
  // batters, 2 runs and 3 hits. The next call has one run, to test the singular, and one error, to
  // test the comma.
  HalfInning(1, 1, 5, 2, 3, 0, 0);
  HalfInning(2, 1, 5, 1, 2, 0, 1);
  // Eight batters without a run bring in the "Sent 8 batters" sentence, which the half innings of
  // five batters do not get.
  HalfInning(3, 2, 8, 0, 0, 0, 0);
  const std::vector<std::string> lines = FileLines();
  EXPECT_TRUE(Has(lines, "RIV  1st:Scored 2 runs on 3 hits. "));
  EXPECT_TRUE(Has(lines, "RIV  2nd:Scored 1 run on 2 hits, and an error. "));
  EXPECT_TRUE(Has(lines, "LAK  3rd:Sent 8 batters to the plate Failed to score. "));
}

TEST_F(RecapWritersTest, AHomeNoteOfTheLastInningWinsTheGameAndAnEarlierOneTakesTheLead) {
  struct Case {
    int inning;
    const char* ending;
  };
  // The box says the game lasted nine innings. The same home note, putting the side ahead 4 to 3,
  // therefore wins the game in the ninth but only takes the lead in the seventh.
  for (const Case& c : {Case{9, " to win the game.  RIV  3 LAK 4."}, Case{7, " to take the lead.  RIV  3 LAK 4."}}) {
    postgame::BoxScoreText& t = postgame::Box().CurrentBoxScoreText;
    t = {};
    // The reset above cleared the marker as well, and without it there would be no recap to look
    // at.
    t.InningTablesMarker = 55;
    t.InningBatters(c.inning, 2) = 3;
    t.GameNoteInnings[1] = static_cast<std::uint8_t>(c.inning);
    t.GameNoteSides[1] = 2;
    t.GameNoteSlots[1] = 3;
    t.GameNoteTexts[1] = "singled";
    t.GameNoteKinds[1] = 2;
    t.GameNoteSideValues(1, 1) = 3;
    t.GameNoteSideValues(1, 2) = 4;
    Player(2, 3).FirstName = "First";
    Player(2, 3).LastName = "Last";
    const std::vector<std::string> lines = FileLines();
    // Both innings used here take "th", so no table of ordinals is needed.
    const std::string inning = std::to_string(c.inning) + "th:";
    EXPECT_TRUE(Has(lines, "LAK  " + inning + " First Last singled" + c.ending)) << c.inning;
  }
}

TEST_F(RecapWritersTest, TheWinnerCheersOnlyForAStrongRecordAndTheGamesDrawsAreLeftAlone) {
  struct Case {
    int wins, losses;
    bool cheer;
  };
  // The pairs lie on either side of the limits: 5-0 is cheered and 4-0 is not, 8-2 is cheered and
  // 6-2 is not.
  const Case cases[] = {{5, 0, true}, {8, 2, true}, {4, 0, false}, {6, 2, false}};
  for (const Case& c : cases) {
    CompleteGameWinner(c.wins, c.losses);
    // Every draw of the game's generator fails this test: the recap draws
    // from the display generator only.
    test::ScriptedDraws game;
    const std::vector<std::string> lines = FileLines();
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(lines.empty());
    const std::string& winner = lines.back();
    EXPECT_TRUE(winner.starts_with("RIV  Ace Arm ")) << winner;
    // The display generator is not seeded here, so the wording may vary. Only the start of the
    // line and its last character are checked.
    EXPECT_EQ(winner.back() == '!', c.cheer) << winner;
  }
}

TEST_F(RecapWritersTest, ABoxWithoutDecisionsWritesNoPitcherLineAndDrawsNothing) {
  postgame::Box().CurrentBoxScore.Header.TeamRuns[2] = 3;
  // Takes the first draw after seed 7, then seeds again and renders. The draw at the end equals
  // this one only if the recap has used none in between.
  store::SeedRandom(7);
  const int expected = store::DisplayRandomInt(1000);
  store::SeedRandom(7);
  const std::vector<std::string> lines = FileLines();
  for (const std::string& line : lines) EXPECT_EQ(line.find("the win"), std::string::npos) << line;
  EXPECT_EQ(store::DisplayRandomInt(1000), expected);
}

TEST_F(RecapWritersTest, APrintoutHasItsHeadingAndSaysWhenTheRecapIsMissing) {
  struct Printer : PrintSink {
    std::vector<PrintedLine> lines;
    void Print(const PrintedLine& line) override { lines.push_back(line); }
  };
  HalfInning(1, 1, 5, 2, 3, 0, 0);
  Printer printer;
  PrintRecap(printer, false);
  // Ends the test here if there are fewer than three lines, as the checks below index them
  // directly.
  ASSERT_GE(printer.lines.size(), 3u);
  EXPECT_EQ(printer.lines[0].Text, "");
  EXPECT_EQ(printer.lines[1].Text, "Game Recap");
  EXPECT_TRUE(printer.lines[1].Bold && printer.lines[1].Underline);
  EXPECT_EQ(printer.lines[2].Text, "RIV  1st:Scored 2 runs on 3 hits. ");

  Printer again;
  // With true as the second argument the same box prints nothing at all, not even the heading.
  PrintRecap(again, true);
  EXPECT_TRUE(again.lines.empty());

  // Without the marker the half inning filled in above no longer counts. What remains is the blank
  // line and a heading that says the recap is missing.
  postgame::Box().CurrentBoxScoreText.InningTablesMarker = 0;
  Printer missing;
  PrintRecap(missing, false);
  ASSERT_EQ(missing.lines.size(), 2u);
  EXPECT_EQ(missing.lines[1].Text, "Game Recap - Not Available");
}

}  // namespace
}  // namespace zephra::reports
