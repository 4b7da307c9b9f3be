/*
 * Writes highlight records into the fixture's league folder and checks how they are counted,
 * turned into headers and text rows, and appended to the report file. The fixture fills team slots
 * 3 and 7, the same numbers the made-up record gives as visitor and home, so the city names in the
 * expected headers need both places to agree.
 */
#include "postgame/viewers/highlight_package.h"

#include <gtest/gtest.h>

#include <string>

#include "narration/startup_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "support/files/raw_file.h"
#include "support/fixtures/store_test.h"

namespace zephra::postgame {
namespace {

class HighlightPackageTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    narration::LoadNameTables();
    store::Folders().LeagueFolder = folder_.Path();
    store::Teams(3).City.Set("Boston");
    store::Teams(7).City.Set("Chicago");
  }

  // A highlight of Boston at Chicago on June 5 whose first line is `line`.
  static game::HighlightRecord Play(const std::string& line) {
    game::HighlightRecord r;
    r.Lines[1].Set(line);
    r.Lines[3].Set("   ");
    r.Lines[4].Set("and the crowd goes wild");
    r.Inning = 9;
    r.VisitorRuns = 3;
    r.HomeRuns = 2;
    r.Bases.Set("1st & 3rd");
    r.Outs = 2;
    r.VisitorTeam = 3;
    r.HomeTeam = 7;
    r.Month = 6;
    r.Day = 5;
    return r;
  }

  // Records are numbered from 1. The extra blanks are appended as raw bytes after the whole
  // records, so the file can end in an incomplete one.
  void WriteHighlights(int whole, std::size_t extraBytes) {
    store::RecordFile file(folder_ / game::kHighlightsFile, game::kHighlightRecordLength);
    for (int n = 1; n <= whole; ++n) file.Write(n, Play("play " + std::to_string(n)));
    if (extraBytes == 0) return;
    std::string bytes = test::ReadRaw(folder_ / game::kHighlightsFile);
    bytes.append(extraBytes, ' ');
    test::WriteRaw(folder_ / game::kHighlightsFile, bytes);
  }

  std::string Package() const { return test::ReadRaw(folder_ / store::kReportFile); }
};

TEST_F(HighlightPackageTest, APartlyWrittenLastRecordCountsAsAHighlight) {
  EXPECT_EQ(HighlightCount(), 0);
  WriteHighlights(2, 850);
  EXPECT_EQ(HighlightCount(), 3);
}

TEST_F(HighlightPackageTest, TheHeadersNameTheDateTheScoreAndTheSituation) {
  WriteHighlights(2, 0);
  const HighlightView h = ReadHighlight(2);
  EXPECT_EQ(h.Header1, "Jun 5        Boston 3  Chicago 2");
  EXPECT_EQ(h.Header2, "Inning:  9       Outs:  2        Bases: 1st & 3rd ");
  EXPECT_EQ(h.Rows[0], "play 2");
  // Number 0 is read as record 1.
  EXPECT_EQ(ReadHighlight(0).Rows[0], "play 1");
}

TEST_F(HighlightPackageTest, ThePackageGrowsByEachSavedHighlightEvenTheSameOneTwice) {
  WriteHighlights(1, 0);
  ClearHighlightPackage();
  EXPECT_TRUE(HighlightPackageEmpty());
  const HighlightView h = ReadHighlight(1);
  // Both saves reach the report file, yet Highlights.txt ends up with one copy, so the flag
  // decides whether a highlight goes there too.
  SaveToHighlightPackage(h, false);
  SaveToHighlightPackage(h, true);
  const std::string one = h.Header1 + "\n" + h.Header2 + "\n\nplay 1\nand the crowd goes wild\n" +
                          std::string(50, '_') + "\n";
  EXPECT_EQ(Package(), "Baseball Highlight Package\n\n" + one + one);
  EXPECT_FALSE(HighlightPackageEmpty());
  EXPECT_EQ(test::ReadRaw(folder_ / "Highlights.txt"), "Baseball Highlight Package\n\n" + one);
}

}  // namespace
}  // namespace zephra::postgame
