/*
 * Checks the lines of text that grids of statistics become in a report. A test builds a GridTable
 * and hands it with GridReportChoices to PlayerStatsLines or TeamStatsLines, or a pair of grids to
 * CareerRecordsLines, then compares fixed character positions, since cells have set widths. In
 * player reports the rows start at index 3, after a title, an empty line and the headings; in team
 * reports they start at index 1. The last test writes a report through ViewPrintCareerRecords and
 * reads the file back.
 */
#include "reports/encyclopedia/grids/stat_reports.h"

#include <gtest/gtest.h>

#include "reports/report_file_text.h"
#include "reports/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

const std::vector<std::string> kBatting = {"Batting", "", "", "", "     G", "    PA", "    AB", "     H", "    2B",
                                           "    3B",  "    HR", "    TB", "     R", "   RBI", "    BB", "     K",
                                           " Hbp",    "    SH", "    SF", "    SB", "    CS", "  Avg", "  OB",
                                           "  Slg",   " OPS"};
const std::vector<std::string> kPitching = {"Pitching", "", "", "", "  G", " GS", " CG", "   IP", "  H", "  R",
                                            " ER",      " HR", " SH", " SF", " HP", " BB", "  K", " IB", "  W",
                                            "  L",      " Pct", " Sv", " WHIP", "  Avg", "  ERA"};

store::GridTable Grid(const std::vector<std::string>& headings, std::initializer_list<std::vector<std::string>> rows) {
  store::GridTable grid(headings);
  // A column of width 0 takes no room in the lines, so column 3 drops out. The ratings test leaves
  // its width alone and gets five blanks there.
  for (int col = 0; col < grid.Cols(); ++col) grid.SetColWidth(col, col == 3 ? 0 : 500);
  for (const std::vector<std::string>& cells : rows) {
    const int row = grid.AddRow();
    // Cells past the given ones stay empty, and the totals count them as nothing.
    for (std::size_t col = 0; col < cells.size(); ++col) grid.Cell(row, static_cast<int>(col)) = cells[col];
  }
  return grid;
}

// A data row: name, season, club, then the cells from column 4 on.
std::vector<std::string> Row(std::string name, std::string season, std::string club, std::vector<std::string> rest) {
  std::vector<std::string> cells = {std::move(name), std::move(season), std::move(club), ""};
  cells.insert(cells.end(), rest.begin(), rest.end());
  return cells;
}

TEST(StatReportsTest, RateTextsAreCutNotRounded) {
  // The texts are five characters wide: below 1 a blank stands in place of the zero, and from 10
  // on a decimal is given up. Cutting keeps 0.9999 at .999 instead of showing a perfect 1.000.
  const std::pair<double, const char*> cases[] = {
      {0, " .000"}, {0.3, " .300"}, {0.3456, " .345"}, {0.9999, " .999"}, {1, "1.000"}, {1.2, "1.200"}, {12.345, "12.34"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(RateText(value), text) << value;
}

TEST(StatReportsTest, PlayerReportCutsNamesPadsSeasonsAndAddsBattingTotals) {
  const store::GridTable grid =
      Grid(kBatting, {Row("Abcdefghijklmnopqrst,X", "1927", "NYY", {"150", "1100", "1000", "300", "50", "10", "40", "", "90",
                                                                 "100", "80", "70", "5", "3", "2", "20"}),
                      Row("Short,Al", "1928", "NYY", {"1", "0", "0", "0"})});
  // Eight lines: title, empty line, headings, two players, empty line and two lines of totals.
  const std::vector<std::string> lines = PlayerStatsLines(grid, {kReplayStatistics, EncReport::Batting, false, false});
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Replay Stats");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[3].substr(0, 19), "Abcdefghijklmnopqr ");
  EXPECT_EQ(lines[3].substr(19, 5), " 1927");
  EXPECT_EQ(lines[3].substr(24, 5), "  NYY");
  EXPECT_EQ(lines[5], "");
  const std::string& first = lines[6];
  const std::string& second = lines[7];
  // The totals alternate between two lines. The first has 150 + 1 games, 1,000 at-bats and the
  // average 300 / 1000; the hits stand on the second, at a position that overlaps the at-bats
  // above.
  EXPECT_EQ(first.substr(29, 9), "      151");
  EXPECT_EQ(first.substr(39, 7), "   1000");
  EXPECT_EQ(first.substr(92, 5), " .300");
  EXPECT_EQ(second.substr(42, 7), "    300");
  ASSERT_EQ(lines.size(), 8u);
}

TEST(StatReportsTest, PitchingTotalsShowZeroEraAndAPerfectRecord) {
  const store::GridTable grid = Grid(
      kPitching, {Row("Ace,A", "1950", "BOS", {"10", "10", "2", "90.1", "50", "0", "0", "3", "", "", "", "20", "60", "", "9", "0"}),
                  Row("Deuce,D", "1950", "CHI", {"5", "0", "0", "0.2", "1", "0", "0", "0", "", "", "", "1", "2", "", "3", "0"})});
  const std::vector<std::string> lines = PlayerStatsLines(grid, {kRealStatistics, EncReport::Pitching, false, false});
  EXPECT_EQ(lines[0], "Real Stats");
  ASSERT_EQ(lines.size(), 11u);
  // 9 + 3 wins without a loss give 12 / 12, printed with two decimals. No earned runs over a
  // positive number of outs give an ERA of 0.00, not an empty cell.
  EXPECT_EQ(lines[6].substr(95, 7), "   1.00");
  EXPECT_EQ(lines[7].substr(104, 7), "   0.00");
  // 90.1 is 271 outs; a cell of no whole innings adds nothing.
  EXPECT_EQ(lines[9].substr(41, 9), "     90.1");
  EXPECT_EQ(lines[10], "");
}

TEST(StatReportsTest, ATotLineOrACareerGridEndsWithTwoEmptyLinesAndBlanksAfterEachCell) {
  const store::GridTable grid = Grid(kBatting, {Row("One,A", "1950", "BOS", {"1", "4", "4", "1"})});
  // The third value is the career view and the fourth the TOT line. Either one leaves the computed
  // totals out, so a single player gives title, empty line, headings, his row and two empty lines.
  for (const GridReportChoices& c : {GridReportChoices{kReplayStatistics, EncReport::Batting, false, true},
                                     GridReportChoices{kReplayStatistics, EncReport::Batting, true, false}}) {
    const std::vector<std::string> lines = PlayerStatsLines(grid, c);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3].substr(18, 8), "   1950 ") << "a blank after the name too";
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "");
  }
  // A career's "AB" is one wider.
  const std::vector<std::string> career = PlayerStatsLines(grid, {kReplayStatistics, EncReport::Batting, true, false});
  // The offset adds up the cells before "AB", each with its blank: name 20, season 6, club 6, G 5
  // and PA 7.
  EXPECT_EQ(career[3].substr(20 + 6 + 6 + 5 + 7, 8), "      4 ");
}

TEST(StatReportsTest, RatingsLayoutsPrintTenWideAndSevenForPositionsAndArms) {
  // The widths follow the heading texts: "Pos-" and "Arm-" columns take seven characters, the
  // other ratings and "AB" take ten.
  store::GridTable grid({"Offensive Ratings", "", "", "", "Contact", "Pos-SS", "Arm-OF", "AB"});
  const int row = grid.AddRow();
  const char* cells[] = {"Name,A", "1950", "BOS", "", "7", "A", "B", "500"};
  for (int col = 0; col < 8; ++col) grid.Cell(row, col) = cells[col];
  const std::vector<std::string> lines = PlayerStatsLines(grid, {kReplayStatistics, EncReport::OffensiveRatings, false, false});
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[3].substr(19), " 1950  BOS     " + std::string(9, ' ') + "7      A      B       500");
  EXPECT_EQ(lines.size(), 5u) << "no totals lines for a ratings layout";
}

TEST(StatReportsTest, TeamFieldingReportCutsCitiesToFour) {
  store::GridTable grid({"", "Fielding", "", "", "     G", "   PO"});
  grid.SetColWidth(3, 0);
  const int row = grid.AddRow();
  grid.Cell(row, 0) = "1950", grid.Cell(row, 1) = "Philadelphia", grid.Cell(row, 2) = "PHA";
  grid.Cell(row, 4) = "154", grid.Cell(row, 5) = "4100";
  const std::vector<std::string> lines = TeamStatsLines(grid, {kReplayStatistics, EncReport::Fielding, false, false});
  ASSERT_EQ(lines.size(), 3u);
  // Games and putouts are four wide here, so 4100 fills its cell and runs straight on from 154.
  EXPECT_EQ(lines[1], "1950Phil  PHA 1544100");
  EXPECT_EQ(lines[2], "");
}

TEST(StatReportsTest, TeamBattingReportOfManySeasonsAddsTotals) {
  store::GridTable grid = Grid(kBatting, {Row("1950", "Boston", "BOS", {"154", "4500", "4000", "1000"}),
                                          Row("1951", "Boston", "BOS", {"154", "4500", "4000", "1000"})});
  // In a team grid the layout's name stands over column 1, the city, and column 0 holds the
  // season, so the headings are moved to match.
  grid.Cell(0, 1) = "Batting";
  grid.Cell(0, 0) = "";
  const std::vector<std::string> lines = TeamStatsLines(grid, {kReplayStatistics, EncReport::Batting, false, false});
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1].substr(0, 25), "1950Boston            BOS");
  // 2,000 hits in 8,000 at-bats. The totals use the same positions as in the player report.
  EXPECT_EQ(lines[4].substr(92, 5), " .250");
  EXPECT_EQ(lines[4].substr(29, 9), "      308");
}

TEST(StatReportsTest, CareerLeadersSideBySideWithTheLeftHalfAloneBelow) {
  std::array<store::GridTable, 2> grids{store::GridTable({"", "Player Batting"}), store::GridTable({"", "Player Pitching"})};
  for (int n = 1; n <= 25; ++n) {
    const int row = grids[0].AddRow();
    grids[0].Cell(row, 0) = std::to_string(n * 10), grids[0].Cell(row, 1) = "Batter " + std::to_string(n);
  }
  for (int n = 1; n <= 20; ++n) {
    const int row = grids[1].AddRow();
    grids[1].Cell(row, 0) = std::to_string(n), grids[1].Cell(row, 1) = "Pitcher " + std::to_string(n);
  }
  const std::vector<std::string> lines = CareerRecordsLines(grids, kPlayoffStatistics);
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines[0], "Playoff Stats");
  EXPECT_EQ(lines[1], "");
  // Each half is 31 wide, seven for the number, a blank and 23 for the name, with ten blanks
  // between the halves: 31 + 10 + 31 = 72.
  EXPECT_EQ(lines[3], "     10 Batter 1" + std::string(25, ' ') + "      1 Pitcher 1" + std::string(14, ' '));
  // Batters 21 to 25 have no pitcher beside them, so their lines end after the left half, without
  // padding to 72.
  for (std::size_t i = 23; i < 28; ++i) EXPECT_EQ(lines[i].size(), 31u) << i;
  EXPECT_EQ(lines[22].size(), 72u);
}

// The report file is the league folder's.
class StatReportsFileTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Points the report file at the test's own folder, so that the file read back is the one just
    // written.
    store::Folders().LeagueFolder = folder_.Path();
  }
};

TEST_F(StatReportsFileTest, TheReportGoesToTheViewerAsData) {
  ViewPrintCareerRecords({store::GridTable({"", "A"}), store::GridTable({"", "B"})}, kRealStatistics);
  EXPECT_EQ(Report().ReportKind, "DATA");
  const std::vector<std::string> lines = ReadReportFileLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Real Stats");
}

}  // namespace
}  // namespace zephra::reports
