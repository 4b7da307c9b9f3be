/*
 * Checks the printed text box score page against exact expected lines, by changing shared game,
 * setup and player records and building the page again. The fixture lays out a small 3-1 game with
 * both pitching decisions recorded but does not mark it over; tests that need a final score call
 * Finish first. WritePage then builds the page, and LineStarting, PageText or TextBox().Lines pick
 * out the text to compare. The last two tests go through SaveBoxScore instead, which fills the
 * same page lines on its way to the box file.
 */
#include "postgame/text_box_score.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/parts/game_start_snapshot.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/text_box/text_box_game_test.h"
#include "store/basics/line_writer.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "support/files/raw_file.h"

namespace zephra::postgame {
namespace {

class TextBoxScoreTest : public test::TextBoxGameTest {
 protected:
  // Harborview lead 3-1 with Thackery pitching, Quarrytown's Brindle losing;
  // Harborview's starter Oakes batted and doubled.
  void SetUp() override {
    test::TextBoxGameTest::SetUp();
    Enter(1, 1, "Oakes", 21, "LF");
    Bat(1, 1, 4, 1, 2, 2, 1, 1);
    // Index 3 holds the game's figures and index 2 the season's, so Oakes has one double in this
    // game and nine for the season. The pitchers' W and L below go into index 2 for the same
    // reason.
    Player(1, 1).Batting(3, 2).Doubles = 1;
    Player(1, 1).Batting(2, 2).Doubles = 9;
    Enter(2, 1, "Keppler", 21, "SS");
    Bat(2, 1, 4, 1, 1, 1, 0, 2);
    Enter(1, 12, "Thackery", 0, "P");
    // After side and slot come outs, hits, runs, earned runs, walks, strikeouts, pitches and
    // batters. The 27 outs print as 9.0 innings, Brindle's 24 as 8.0.
    Pitch(1, 12, 27, 1, 1, 1, 0, 2, 98, 31);
    Player(1, 12).Pitching[2].W = 7;
    Player(1, 12).Pitching[2].L = 2;
    Enter(2, 12, "Brindle", 0, "P");
    Pitch(2, 12, 24, 2, 3, 3, 1, 1, 110, 33);
    Player(2, 12).Pitching[2].W = 4;
    Player(2, 12).Pitching[2].L = 8;
    Innings(1, {0, 2, 0, 0, 0, 1, 0, 0, 0});
    Innings(2, {0, 0, 0, 1, 0, 0, 0, 0, 0});
    game::GameState& g = game::Game();
    g.Record.WinningPitcherSide = 1;
    // Decisions identify a pitcher by side and slot, so these must match the slots Thackery and
    // Brindle were entered in above.
    g.Record.WinningPitcherSlot = 12;
    g.Record.LosingPitcherSide = 2;
    g.Record.LosingPitcherSlot = 12;
    Summary().GameMvpText = "Hollis Oakes";
  }

  static void Finish() { game::Game().GameOver = true; }
};

// Both decisions are already recorded by SetUp, yet without Finish neither pitcher's row carries a
// W or L.
TEST_F(TextBoxScoreTest, AGameInProgressPrintsNoDecisionAndNoPlayerOfTheGame) {
  Summary().GameMvpText.clear();
  store::Setup().EndOfGameStuffReport = 1;
  WritePage();
  EXPECT_EQ(LineStarting("Thackery"), "Thackery                      9.0  1  1  1  0  2   98  31");
  EXPECT_EQ(LineStarting("Brindle"), "Brindle                       8.0  2  3  3  1  1  110  33");
  EXPECT_EQ(PageText().find("EPC"), std::string::npos);
  EXPECT_EQ(LineStarting("Game MVP"), "Game MVP:");
  // The 3 runs are the innings added up, 2 + 1. Hits print as 0 although Oakes has two, because
  // the hit total is a separate team count that this fixture leaves alone.
  EXPECT_EQ(LineStarting("2025 Harborview "), store::LeftPadded("2025 Harborview ", 29) + " 0 2 0   0 0 1   0 0 0      3  0  0");
}

// Each side's batting lines and totals line are left in its own file too.
TEST_F(TextBoxScoreTest, EachSidesBattingLinesAreLeftInItsOwnFile) {
  WritePage();
  const std::string visitors = test::ReadRaw(store::Folders().LeagueFolder / kVisitorsBattingFile);
  const std::string home = test::ReadRaw(store::Folders().LeagueFolder / kHomeBattingFile);
  // With position 0, rfind can match at the start of the text and nowhere else, so this is a
  // prefix test.
  EXPECT_EQ(visitors.rfind("Oakes", 0), 0u);
  EXPECT_EQ(home.rfind("Keppler", 0), 0u);
  for (const std::string* text : {&visitors, &home}) {
    // Guards the subtraction below: on a shorter text size() - 2 would wrap round to a huge
    // position and substr would throw.
    ASSERT_GE(text->size(), 2u);
    EXPECT_EQ(text->substr(text->size() - 2), "\r\n");
    EXPECT_NE(PageText().find(text->substr(0, text->find("\r\n"))), std::string::npos);
  }
}

TEST_F(TextBoxScoreTest, AFinishedLeagueGameNamesItsDecisionsWithTheirRecords) {
  Finish();
  WritePage();
  // The season records set in SetUp print unchanged; writing the page here does not add this
  // game's decision to them.
  EXPECT_TRUE(LineStarting("Thackery").starts_with("Thackery W(7-2) "));
  EXPECT_TRUE(LineStarting("Brindle").starts_with("Brindle L(4-8) "));
  EXPECT_EQ(LineStarting("Game MVP"), "Game MVP:Hollis Oakes");
}

TEST_F(TextBoxScoreTest, AnExhibitionShowsBareDecisionLetters) {
  Finish();
  game::Game().GameType = game::GameKind::Exhibition;
  WritePage();
  // The two spaces after the letter show that no bracketed record follows it.
  EXPECT_TRUE(LineStarting("Thackery").starts_with("Thackery W  "));
  EXPECT_TRUE(LineStarting("Brindle").starts_with("Brindle L  "));
  EXPECT_EQ(LineStarting("2025 Harborview ").find("-"), std::string::npos) << "no won-lost record";
}

TEST_F(TextBoxScoreTest, TheInternetClientCreditsItsPitchersDecisionsOncePerGame) {
  Finish();
  game::GameState& g = game::Game();
  g.IsInternetClient = true;
  // With side 1 local, writing the page raises Thackery from 7 wins to 8, while Brindle's 8 losses
  // stay as they were.
  g.LocalInternetSide = 1;
  const std::vector<std::string> first = WritePage();
  EXPECT_EQ(Player(1, 12).Pitching[2].W, 8);
  EXPECT_EQ(Player(2, 12).Pitching[2].L, 8) << "the other machine credits its own side";
  EXPECT_TRUE(LineStarting("Thackery").starts_with("Thackery W(8-2) "));
  // A second write must give identical lines and leave the 8 wins alone, so rebuilding the page
  // does not count the same win twice.
  EXPECT_EQ(WritePage(), first);
  EXPECT_EQ(Player(1, 12).Pitching[2].W, 8);
}

TEST_F(TextBoxScoreTest, TheCompactFormKeepsOnlyTheShortBattingColumns) {
  store::SetupRecord& s = store::Setup();
  // These optional statistics are turned on to show that the compact form leaves them out of its
  // batting block.
  s.StrikeoutWalkStats = 1;
  s.ExtraBaseHitStats = 1;
  s.BattingAverage = 1;
  s.BattingOps = 1;
  s.FieldingStats = 1;
  s.BatterLob = 1;
  const std::vector<std::string> full = WritePage();
  TextBox().CompactBoxScore = true;
  const std::vector<std::string> compact = WritePage();
  // The loop below pairs lines by index, so a differing line count has to stop the test first.
  ASSERT_EQ(compact.size(), full.size());
  for (std::size_t i = 0; i < full.size(); ++i) {
    const bool battingBlock = full[i].starts_with("Harborview") || full[i].starts_with("Oakes") ||
                              full[i].starts_with(std::string(15, ' ') + " 4");
    if (!battingBlock) {
      EXPECT_EQ(compact[i], full[i]) << i;
    }
  }
  const std::string header = "AB  R  H BI  W  K ";
  // Both teams' batting blocks share each row, so the line that starts with Harborview also
  // carries Quarrytown's header after a gap.
  EXPECT_EQ(LineStarting("Harborview"),
            store::LeftPadded("Harborview", 15) + header + "   " + store::LeftPadded("Quarrytown", 15) + header);
  EXPECT_TRUE(LineStarting("Oakes").starts_with("Oakes LF        4  1  2  2  1  1 "));
  // Runs and hits are the team's 3 and 0, not Oakes's 1 and 2; the other four totals equal his
  // line.
  EXPECT_TRUE(LineStarting(std::string(15, ' ') + " 4").starts_with(std::string(15, ' ') + " 4  3  0  2  1  1  "));
}

// In a playoff game the lines printed are the playoff lines less their
// copies at the start, whatever the game lines held before.
TEST_F(TextBoxScoreTest, APlayoffGamePrintsItsPlayoffLinesAndNoNegativeWildPitchCount) {
  game::GameState& g = game::Game();
  g.PlayoffGame = true;
  g.PlayoffSeriesIndex = 10;
  g.PlayoffSeriesGameNumber = 3;
  game::GameStartSnapshot& start = game::GameStart();
  store::PlayoffStatsRecord& oakes = store::Sides().SidePlayoffStats(1, 1);
  // Oakes prints 23 - 20 = 3 at-bats and 9 - 6 = 3 hits, not the 4 and 2 that SetUp gave him.
  start.PlayoffStatsAtGameStart(1, 1)[2].AB = 20;
  start.PlayoffStatsAtGameStart(1, 1)[2].H = 6;
  oakes.PlayoffBatting[2].AB = 23;
  oakes.PlayoffBatting[2].H = 9;
  oakes.PlayoffBatting[2].Doubles = 2;
  // One double is left for this game, 2 - 1, and the (2) on the page is the playoff total.
  // Brindle's wild pitches work the same way: 4 - 1 prints as 3(4).
  start.PlayoffStatsAtGameStart(1, 1)[2].Doubles = 1;
  store::Sides().SidePlayoffStats(1, 12).PlayoffPitching.Outs = 27;
  store::PlayoffStatsRecord& brindle = store::Sides().SidePlayoffStats(2, 12);
  brindle.PlayoffPitching.Outs = 24;
  brindle.PlayoffPitching.WP = 4;
  start.PlayoffPitchingAtGameStart(2, 12).WP = 1;
  // A corrected wild pitch left this copy above the playoff count.
  store::Sides().SidePlayoffStats(2, 13).PlayoffPitching.WP = 1;
  // Subtracting would give 1 - 3 = -2. The page lists nothing for this pitcher and lowers the
  // start copy to the playoff count of 1.
  start.PlayoffPitchingAtGameStart(2, 13).WP = 3;
  WritePage();
  // The round is not set by the test; writing the page derives it from series index 10.
  EXPECT_EQ(g.PlayoffRound, 2);
  EXPECT_TRUE(TextBox().Lines[0].starts_with("Jul 19, 2025 Playoff - Game 3"));
  EXPECT_TRUE(LineStarting("Oakes LF").starts_with("Oakes LF        3  0  3  0")) << LineStarting("Oakes LF");
  EXPECT_EQ(LineStarting(" 2B-"), " 2B-Oakes(2)");
  EXPECT_EQ(LineStarting(" WP-"), " WP-Brindle 3(4)");
  EXPECT_EQ(start.PlayoffPitchingAtGameStart(2, 13).WP, 1);
}

TEST_F(TextBoxScoreTest, TheBoxScoreFileStoresThePageWithoutReadingTheReportBack) {
  Finish();
  Box().BoxFileName = "BOX12";
  SaveBoxScore();
  const std::vector<std::string>& lines = TextBox().Lines;
  const BoxScoreText& t = Box().CurrentBoxScoreText;
  ASSERT_EQ(t.LineCount, static_cast<int>(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Stored lines count from 1 and page lines from 0, and the stored text is compared with the
    // trimmed page line.
    EXPECT_EQ(t.Lines[static_cast<int>(i) + 1].Str(), game::TrimmedText(lines[i])) << i;
  }
}

// A save of the box file (each autosave, each posted game) builds the page
// and the at-bat log in memory: the report file and the batting files stay
// as they were, and the pitchers' exit notes are completed all the same.
TEST_F(TextBoxScoreTest, SavingTheBoxFileLeavesTheReportAndBattingFilesAlone) {
  Finish();
  const std::filesystem::path& league = store::Folders().LeagueFolder;
  for (const char* name : {kVisitorsBattingFile, kHomeBattingFile, store::kReportFile}) {
    // The marker text would be lost if the save wrote any of these three files.
    store::WriteFileAtomically(league / name, "kept");
  }
  Box().BoxFileName = "BOX12";
  SaveBoxScore();
  for (const char* name : {kVisitorsBattingFile, kHomeBattingFile, store::kReportFile}) {
    EXPECT_EQ(test::ReadRaw(league / name), "kept") << name;
  }
  EXPECT_TRUE(store::Files().FileSize(league / "BOX12.BOX").has_value());
  EXPECT_EQ(game::Game().Sheet.PitcherExitNote(2, 12).View(), "End");
}

}  // namespace
}  // namespace zephra::postgame
