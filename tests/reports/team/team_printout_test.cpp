/*
 * Prints the team reports of a small made-up club and checks the text. Club fills the in-memory
 * store through the fixture's builders and ticks every Include entry, so a test makes its own
 * changes after calling it. Two tests go through Printed, which runs the print command and reads
 * the report file back; the other two call one page writer directly and look at its lines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "reports/team/fielding_report.h"
#include "reports/team/real_vs_replay.h"
#include "reports/team/team_reports_actions.h"
#include "reports/team/team_reports_test.h"
#include "store/basics/report_file.h"
#include "support/source_folders.h"

namespace zephra::reports {
namespace {

using test::TeamReportsTest;

const std::filesystem::path kGoldenFile = test::SourceFolder() / "tests/reports/team/team_printout_golden.txt";

class TeamPrintoutTest : public TeamReportsTest {
 protected:
  // A small club: two hitters (one a switch hitter with a name too long
  // for the printout), a starter and a reliever, in both seasons.
  void Club() {
    Player(1, "Longfellowsworth", "Alexander").Bats.Set("S");
    Player(2, "Short", "Bo").Bats.Set("L");
    Player(3, "Starter", "Cy");
    Player(4, "Reliever", "Dee").Throws.Set("L");
    for (const int set : {1, 2}) {
      Bats(1, set, 420 + set, 131, 22, 51);
      Bats(2, set, 300, 77 + set, 4, 30);
      Bats(3, set, 60, 9);
      Pitches(3, set, 31, 610 + set, 70, 14, 9);
      Pitches(4, set, 55, 190, 21 + set, 4, 3);
      store::PlayerRecord& p = store::Sides().SidePlayers(1, 1);
      p.Fielding(9, set) = {100, 190, 8, 3, 1, 0, 2, 98};
      p.Fielding(7, set) = {12, 20, 1, 0, 0, 0, 0, 10};
      store::Sides().SidePlayers(1, 2).Fielding(6, set) = {90, 150, 260, 12, 55, 1, 4, 88};
    }
    store::Sides().SidePlayers2(1, 1).OutsAtPosition(9, 2) = 2600;
    store::Sides().SidePlayers2(1, 2).OutsAtPosition(6, 2) = 2400;
    store::Sides().SidePlayers2(1, 1).PoorPlays(9, 2) = 2;
    // The replay season's team totals as the games have kept them.
    store::TeamRecord& t = store::Teams(kTeam);
    // The stat set comes last here, after the hand, while a player's Batting(set, hand) takes it
    // first; with 2 and 2 the call does not show the order.
    store::TeamBatting(t, 2, 2) = {782, 26, 0, 0, 219, 81, 140, 52, 3, 4, 5, 6};
    t.BattingTotals[2].R = 72;
    t.BattingTotals[2].SB = 7;
    t.BattingTotals[2].CS = 2;
    // Club gives the two pitchers 612 + 190 = 802 outs in set 2, so 813 tells the kept totals from
    // a sum over the players. The runs cannot: 70 + 23 = 93 earned and 71 + 24 = 95 in all equal
    // the sums.
    t.PitchingTotals[2].Outs = 813;
    t.PitchingTotals[2].ER = 93;
    t.PitchingTotals[2].R = 95;
    t.PitchingTotals[2].CG = 2;
    t.PitchingTotals[2].Sv = 1;
    store::TeamOpponentBatting(t, 2, 2) = {1084, 20, 2, 30, 267, 89, 200, 90, 4, 5, 6, 7};
    State().Include.fill(true);
  }

  // Reads in binary, so the line ends reach the comparison unchanged.
  std::string Printed(int statSet) {
    State().StatSetChoice = statSet;
    ViewPrintTeamReport([](int, int) {});
    std::ifstream in(store::Folders().LeagueFolder / store::kReportFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::vector<std::string> Lines(void (*write)(std::vector<std::string>&)) {
    std::vector<std::string> out;
    write(out);
    return out;
  }
};

TEST_F(TeamPrintoutTest, EveryKindOfBothSetsMatchesTheRecordedReport) {
  Club();
  const std::string text = "==== Real\r\n" + Printed(1) + "==== Replay\r\n" + Printed(2);
  EXPECT_EQ(Report().ReportKind, "DATA");
  EXPECT_NE(text.find("Riverton Fielding"), std::string::npos);
  EXPECT_NE(text.find("Longfellowswort,"), std::string::npos);
  // A rewriting run returns before the comparison, so it proves only the checks above.
  if (std::getenv("ZEPHRA_PRINT_GOLDEN") != nullptr) {
    std::ofstream(kGoldenFile, std::ios::binary) << text;
    std::cout << "rewrote " << kGoldenFile << "\n";
    return;
  }
  std::ifstream in(kGoldenFile, std::ios::binary);
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(text, golden.str()) << "the printout differs from " << kGoldenFile;
}

TEST_F(TeamPrintoutTest, NothingTickedWritesAnEmptyReport) {
  Club();
  State().Include.fill(false);
  EXPECT_EQ(Printed(2), "");
}

TEST_F(TeamPrintoutTest, APlayerOfThreePositionsHasThreeBlocksAndTheRealSetNoRunsSaved) {
  Club();
  store::PlayerRecord& p = store::Sides().SidePlayers(1, 1);
  // Clears the games that Bats put at this position in set 1, which leaves 9, 7 and the 8 added
  // next: three blocks.
  p.Fielding(3, 1) = {};
  p.Fielding(8, 1) = {5, 9, 0, 0, 0, 0, 7, 5};  // his great plays are not shown in the real set
  store::Cursor().StatSet = 1;
  std::vector<std::string> out;
  DisplayFielding(out);
  int blocks = 0;
  for (const std::string& line : out) {
    if (!line.starts_with("Longfellowswort,")) continue;
    ++blocks;
    // G GS Inn PO AST E DP TP Great Poor, then Rob and RS blank.
    EXPECT_EQ(line.substr(21 + 8 * 6, 12), "     0     0") << line;
    // Figures start at column 21 and are six wide: Great and Poor fill 69 to 80, and the blank
    // stretch begins at 21 + 60 = 81. The line has to be padded with blanks to 95 characters to
    // match.
    EXPECT_EQ(line.substr(21 + 10 * 6, 14), std::string(14, ' ')) << line;
  }
  EXPECT_EQ(blocks, 3);
}

// Each listed batter adds four lines to the two at the top: two hitters and the starter give 2 + 3
// * 4 = 14, without him 10. With three real games pitched he still counts among the hitters; the
// fourth takes him out unless pitcherBatting is set. Hidden real stats leave just the two top
// lines.
TEST_F(TeamPrintoutTest, RealVersusReplayFollowsTheGamesPitchedAndTheHiddenRule) {
  Club();
  struct Case {
    int realGamesPitched;
    bool pitcherBatting;
    bool hideReal;
    bool starterListed;
    std::size_t lines;
  };
  const Case cases[] = {
      {3, false, false, true, 14},
      {4, false, false, false, 10},
      {4, true, false, true, 14},
      {4, true, true, false, 2},
  };
  for (const Case& c : cases) {
    store::Sides().SidePlayers(1, 3).Pitching[1].G = static_cast<std::uint8_t>(c.realGamesPitched);
    store::League().LeagueRules.HideRealStats = c.hideReal ? 1 : 0;
    std::vector<std::string> out;
    DisplayBattingRealVsComp(c.pitcherBatting, out);
    EXPECT_EQ(out.front(), "Riverton Batting (Real vs Computer)");
    EXPECT_EQ(out.size(), c.lines) << c.realGamesPitched;
    bool listed = false;
    for (const std::string& line : out) listed = listed || line.starts_with("Starter");
    EXPECT_EQ(listed, c.starterListed) << c.realGamesPitched;
  }
}

}  // namespace
}  // namespace zephra::reports
