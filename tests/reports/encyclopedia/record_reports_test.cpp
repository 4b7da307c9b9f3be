/*
 * Checks the printed record reports end to end: seasons are appended to a test encyclopedia,
 * PlayerRecords or TeamRecords fills the shared grids from them, and the matching ViewPrint call
 * writes those grids to the report file. The file is then read back line by line. Spot checks pin
 * the blocks' columns and a few leaders worked out from the fixture's figures, and a golden file
 * holds the whole text. The grids must be filled before they are printed, since the print calls
 * work from the grids alone.
 */
#include "reports/encyclopedia/records/record_reports.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "record_book_test.h"
#include "reports/encyclopedia/records/team_records.h"
#include "reports/report_file_text.h"
#include "reports/state.h"
#include "store/basics/line_writer.h"
#include "support/source_folders.h"

namespace zephra::reports {
namespace {

class RecordReportsTest : public RecordBookTest {
 protected:
  void SetUp() override {
    RecordBookTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
  }

  // Three batters with fielding lines and one pitcher, so the pitching grid
  // is the shortest of the three.
  void PlayerFixture() {
    std::vector<store::PlayerRecord> seasons;
    const char* names[] = {"Abernathy-Worthington", "Baker", "Castillo"};
    // The figures step with i so that no two batters tie. Hits over at-bats, with both lines
    // added, give 155/530 = .292, 171/560 = .305 and 187/590 = .317, so the last batter leads and
    // the first comes third.
    for (int i = 0; i < 3; ++i) {
      store::PlayerRecord p = Season(names[i], "Jonathan", 1990 + i, 28);
      p.League = 1;
      p.FranchiseCode = i == 1 ? "BOS" : "NYY";
      p.Batting(2, 1) = {.AB = static_cast<std::int16_t>(150 + 10 * i), .HR = static_cast<std::uint8_t>(5 + i),
                         .H = static_cast<std::int16_t>(45 + 7 * i)};
      p.Batting(2, 2) = {.AB = static_cast<std::int16_t>(380 + 20 * i), .Doubles = static_cast<std::uint8_t>(20 + i),
                         .H = static_cast<std::int16_t>(110 + 9 * i), .BB = 40};
      p.BattingExtra[2].G = 150;
      p.BattingExtra[2].R = static_cast<std::uint8_t>(70 + i);
      p.Fielding(6, 2) = {.G = 140, .PO = static_cast<std::int16_t>(220 + i), .A = 400, .E = static_cast<std::uint8_t>(12 - i)};
      seasons.push_back(p);
    }
    store::PlayerRecord arm = Season("Dunleavy", "Mike", 1990, 30);
    arm.League = 1;
    arm.FranchiseCode = "NYY";
    arm.Pitching[2].G = 33;
    arm.Pitching[2].W = 21;
    arm.Pitching[2].ER = 70;
    arm.Pitching[2].Outs = 700;
    seasons.push_back(arm);
    Append(seasons);
  }

  // Ends each line with CR LF, so the text compared with the golden file, and written to it, has
  // the same line ends on every platform.
  static std::string ReportText() {
    std::string text;
    for (const std::string& line : ReadReportFileLines()) text += line + "\r\n";
    return text;
  }

  // With ZEPHRA_PRINT_GOLDEN set, to whatever value, the golden file is overwritten and nothing is
  // compared, so such a run proves nothing about the text. Otherwise the comparison is byte for
  // byte; a golden file that can't be opened reads as empty and fails against any printed report.
  static void ExpectGolden(const std::string& text, const char* name) {
    const std::filesystem::path file = test::SourceFolder() / "tests/reports/encyclopedia" / name;
    if (std::getenv("ZEPHRA_PRINT_GOLDEN") != nullptr) {
      std::ofstream(file, std::ios::binary) << text;
      std::cout << "rewrote " << file << "\n";
      return;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(text, golden.str()) << "the report differs from " << file;
  }

  RecordBook book_;
  EncyclopediaBoxes boxes_;
  RecordGrids grids_;
};

TEST_F(RecordReportsTest, PlayerRecordsPrintThreeBlocksFromColumnsOneFortyTwoAndEightyFour) {
  PlayerFixture();
  PlayerRecords(book_, boxes_, 3, 2, grids_, {});
  // The checks past the end of the pitching block need at least one fielding or batting row that
  // has no pitching row beside it.
  ASSERT_LT(grids_[1].Rows(), grids_[0].Rows());
  ViewPrintPlayerRecords(grids_, boxes_.Statistics);
  EXPECT_EQ(Report().ReportKind, "DATA");
  const std::vector<std::string> lines = ReadReportFileLines();
  // Grid row r is printed on line r + 2, below the title and a blank line. The first row past the
  // pitching grid is therefore line Rows() + 2, which must exist before it is indexed below.
  ASSERT_GT(lines.size(), static_cast<std::size_t>(grids_[1].Rows() + 2));
  EXPECT_EQ(lines[0], "Replay Records");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].substr(0, 30), "       Player Batting         ");
  EXPECT_EQ(lines[2].substr(41, 22), "       Player Pitching");
  EXPECT_EQ(lines[2].substr(83, 22), "       Player Fielding");
  // Past the pitching grid the fielding block still starts at column 84.
  const std::string& past = lines[static_cast<std::size_t>(grids_[1].Rows() + 2)];
  // Offsets 39 to 82 cover the gap before the pitching block, the block itself and the gap after
  // it: 39 + 44 = 83, the offset where fielding begins.
  EXPECT_EQ(past.substr(39, 44), std::string(44, ' '));
  EXPECT_EQ(past.substr(83, 6), store::RightJustified(grids_[2].Cell(grids_[1].Rows(), 0), 6));
  // Third place, 155/530. The full name is cut to 23 characters so that the club and year keep
  // their columns.
  EXPECT_EQ(lines[6].substr(0, 39), "  .292 Jonathan Abernathy-Wort NYY 1990");
  EXPECT_EQ(lines[4].substr(0, 39), "  .317 Jonathan Castillo       NYY 1992");
  ExpectGolden(ReportText(), "player_records_golden.txt");
}

TEST_F(RecordReportsTest, TeamRecordsPrintTwoBlocksFromColumnsOneAndFortyTwo) {
  std::vector<store::TeamRecord> clubs;
  const char* cities[] = {"Riverton", "Lakeside"};
  for (int i = 0; i < 2; ++i) {
    store::TeamRecord t;
    t.City = cities[i];
    t.Abbreviation = std::string(cities[i]).substr(0, 3);
    t.Season = static_cast<std::int16_t>(1995 + i);
    t.InLeague = 1;
    t.Wins = static_cast<std::int16_t>(90 + i);
    t.Losses = static_cast<std::int16_t>(72 - i);
    // Riverton hits 1500/5500 = .273 and Lakeside 1480/5450 = .272, so Riverton must head the
    // first category.
    store::TeamBatting(t, 2, 2) = {.AB = static_cast<std::int16_t>(5500 - 50 * i), .HR = static_cast<std::int16_t>(180 + 9 * i),
                                   .H = static_cast<std::int16_t>(1500 - 20 * i), .BB = 500};
    t.BattingTotals[2].R = static_cast<std::int16_t>(800 + i);
    store::TeamPitchingTotals& pitching = t.PitchingTotals[2];
    pitching.W = t.Wins;
    pitching.L = t.Losses;
    pitching.ER = static_cast<std::int16_t>(650 - 5 * i);
    pitching.Outs = 4350;
    clubs.push_back(t);
  }
  AppendTeams(clubs);
  TeamRecords(book_, boxes_, 2, 2, grids_, {});
  ViewPrintTeamRecords(grids_);
  EXPECT_EQ(Report().ReportKind, "DATA");
  const std::vector<std::string> lines = ReadReportFileLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 30), "       Team Batting           ");
  EXPECT_EQ(lines[0].substr(41, 20), "       Team Pitching");
  EXPECT_EQ(lines[2].substr(0, 35), "  .273 Riverton                1995");
  ExpectGolden(ReportText(), "team_records_golden.txt");
}

}  // namespace
}  // namespace zephra::reports
