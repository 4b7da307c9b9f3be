/*
 * Builds a small league, shows its boards and checks the printed leader report as text.
 * SmallLeague adds the players, ShowEveryView fills the grids, and BuildLeaderReport writes the
 * checked boards to a file that ReportText reads back. Printing takes its rows from grids filled
 * earlier, so the views have to come first. ReportCatcher stands in for the report window and has
 * to be alive while the report is built. The full report is compared with a recorded text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "reports/leader_boards/awards/award_races.h"
#include "reports/leader_boards/boards/batting_grids.h"
#include "reports/leader_boards/board_print.h"
#include "reports/leader_boards/boards/fielding_grids.h"
#include "reports/leader_boards/leader_board_test.h"
#include "reports/leader_boards/boards/pitching_grids.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "support/source_folders.h"

namespace zephra::reports {
namespace {

// The boards of the small league below with every box checked. To re-record
// it, run
//   ZEPHRA_PRINT_GOLDEN=1 build/tests/zephra_core_tests --gtest_filter='BoardPrintTest.*'
const std::filesystem::path kGoldenFile = test::SourceFolder() / "tests/reports/leader_boards/leader_boards_golden.txt";

// Installs itself as the report display for as long as it lives and notes the kind of each report
// instead of opening a window. The destructor clears the pointer, so no later test reaches a dead
// object.
class ReportCatcher : public ReportDisplay {
 public:
  ReportCatcher() { InstallReportDisplay(this); }
  ~ReportCatcher() override { InstallReportDisplay(nullptr); }
  void ShowReportModal() override { kinds.push_back(Report().ReportKind); }
  std::vector<std::string> kinds;
};

class BoardPrintTest : public test::LeaderBoardTest {
 protected:
  void SetUp() override {
    LeaderBoardTest::SetUp();
    // Both folders lead to the test's own directory, which is where ReportText looks for the
    // report.
    store::Folders().DataRoot = folder_.Path();
    store::Folders().LeagueFolder = folder_.Path();
  }

  // Six hitters who also field, five pitchers, on teams 1..6.
  void SmallLeague() {
    const char* names[] = {"Abbott", "Baker", "Castro", "Dunn", "Ellis", "Fox"};
    for (int i = 0; i < 6; ++i) {
      // Hits climb by two, from 8 to 18 in 40 at-bats, so the averages run from .200 to .450
      // without a tie. The last argument gives the walks.
      const int n = Batter(names[i], i + 1, 40, 8 + 2 * i, i);
      store::PlayerRecord& p = Player(n);
      p.Batting(2, 1).AB = 10;
      p.Batting(2, 1).H = static_cast<std::int16_t>(2 + i % 3);
      p.Batting(2, 2).HR = static_cast<std::int16_t>(i % 4);
      p.Batting(2, 2).Doubles = static_cast<std::int16_t>(1 + i % 2);
      p.Batting(2, 2).K = static_cast<std::int16_t>(3 + i);
      p.BattingExtra[2].R = static_cast<std::uint8_t>(4 + i);
      p.BattingExtra[2].SB = static_cast<std::uint8_t>(i % 3);
      p.BattingExtra[1].G = 100;
      // Positions 2 to 7, one man at each; the pitchers below take position 1. Positions 8 and 9
      // stay empty, so boards without a fielder are printed too.
      const int position = 2 + i;
      // 90 of his 100 real games are here, which makes this his primary position. The figures
      // ranked on the boards come from set 2.
      p.Fielding(position, 1).G = 90;
      store::FieldingStatLine& f = p.Fielding(position, 2);
      f.G = 10;
      f.PO = static_cast<std::int16_t>(30 + 5 * i);
      f.A = static_cast<std::int16_t>(10 + 3 * i);
      f.E = static_cast<std::uint8_t>(i % 3);
      f.DP = static_cast<std::uint8_t>(i);
      f.Great = static_cast<std::uint8_t>(i % 2);
    }
    const char* arms[] = {"Grove", "Hart", "Irwin", "Jones", "Kline"};
    for (int i = 0; i < 5; ++i) {
      // From 36 outs and 2 earned runs up to 60 outs and 6, against 40 to 56 at-bats.
      const int n = Pitcher(arms[i], i + 1, 36 + 6 * i, 2 + i, 40 + 4 * i);
      store::PlayerRecord& p = Player(n);
      p.Against(2, 2).H = static_cast<std::int16_t>(8 + i);
      p.Against(2, 2).K = static_cast<std::int16_t>(9 + 2 * i);
      p.Against(2, 2).BB = static_cast<std::int16_t>(3 + i);
      // Wins run 3, 2, 1, 3, 2, so the boards also have ties to settle.
      p.Pitching[2].W = static_cast<std::uint8_t>(3 - i % 3);
      p.Pitching[2].L = static_cast<std::uint8_t>(i % 2);
      p.Pitching[2].GS = 5;
      p.Fielding(1, 2).G = 5;
      p.Fielding(1, 2).PO = static_cast<std::int16_t>(1 + i);
      p.Fielding(1, 2).A = static_cast<std::int16_t>(3 + i);
    }
  }

  // The views as a person would have looked at them, so each board's grid
  // holds its rows.
  void ShowEveryView() {
    // The board keeps its own record of the candidates, beside the lists handed to the batting and
    // pitching grids.
    Board().BatterCandidates = candidates_;
    Board().PitcherCandidates = pitchers_;
    BattingGrids(candidates_);
    PitchingGrids(pitchers_);
    FieldingGrids();
    DisplayMvpAndQuillonLeaders();
  }

  std::string ReportText() {
    // Opened as binary so that the \r\n line ends reach the comparison unchanged.
    std::ifstream in(folder_.Path() / store::kReportFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(BoardPrintTest, EveryBoxUncheckedWritesTheTitleAndAnEmptyLine) {
  SmallLeague();
  ShowEveryView();
  ReportCatcher catcher;
  ASSERT_TRUE(BuildLeaderReport());
  EXPECT_EQ(ReportText(), "    Zephra Leader Boards\r\n\r\n");
  EXPECT_EQ(catcher.kinds, std::vector<std::string>{"LEADERS"});
}

TEST_F(BoardPrintTest, BoardsWhoseGridsWereNeverFilledAreLeftOut) {
  SmallLeague();
  // Boxes are checked, but ShowEveryView was not called and the grids hold no rows, so nothing but
  // the title and an empty line comes out.
  Board().Print = {true, false, true, false, true, true};
  std::vector<std::string> lines;
  PrintLeaderBoards(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"    Zephra Leader Boards", ""}));
}

TEST_F(BoardPrintTest, EveryBoxCheckedMatchesTheRecordedBoards) {
  SmallLeague();
  // Entry 0 of the batting, pitching and fielding lists is None, so entry 1 is the first that asks
  // for rows. The choices are made before the views are built because the category lists take
  // their length from SubList then.
  Board().BatList.Index = 1;
  Board().PitchList.Index = 1;
  Board().FieldList.Index = 1;
  Board().SubList.Index = 1;
  ShowEveryView();
  Board().Print = {true, true, true, true, true, true};
  ReportCatcher catcher;
  ASSERT_TRUE(BuildLeaderReport());
  const std::string text = ReportText();
  // Printing steps through the fielding positions and leaves the board on the last one it showed.
  EXPECT_EQ(Board().FieldingTab, 8) << "the fielding boards end on right field";
  EXPECT_NE(text.find("   Fielding: RF"), std::string::npos);
  // With the variable set, the new text replaces the recorded one and the test ends before
  // comparing. Such a run says nothing about whether the boards changed.
  if (std::getenv("ZEPHRA_PRINT_GOLDEN") != nullptr) {
    std::ofstream(kGoldenFile, std::ios::binary) << text;
    std::cout << "rewrote " << kGoldenFile << "\n";
    return;
  }
  // If the file cannot be opened, the recorded text stays empty and the comparison below fails.
  std::ifstream in(kGoldenFile, std::ios::binary);
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(text, golden.str()) << "the boards differ from " << kGoldenFile;
}

}  // namespace
}  // namespace zephra::reports
