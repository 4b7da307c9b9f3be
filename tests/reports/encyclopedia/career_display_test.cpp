/*
 * Writes hand-made careers into the career file, runs CareerDisplay over it with a set of filter
 * boxes, and reads the outcome from the search object. The grid holds a heading row and then the
 * rows found, while FoundRecords gives the file's record number behind each row. The boxes choose
 * the report, the statistics and the limits, and they keep their values between calls within a
 * test unless it resets them. The careers have to be written before the display runs.
 */
#include "reports/encyclopedia/grids/career_display.h"

#include <gtest/gtest.h>

#include "encyclopedia_test.h"
#include "narration/vocabulary/report_names.h"
#include "narration/startup_tables.h"
#include "reports/encyclopedia/encyclopedia_state.h"
#include "store/records/players/career_record.h"

namespace zephra::reports {
namespace {

class CareerDisplayTest : public EncyclopediaTest {
 protected:
  void SetUp() override {
    EncyclopediaTest::SetUp();
    narration::LoadNameTables();
    narration::LoadStatNames();
    narration::LoadReportNames();
    store::Folders().DataRoot = root_;
    store::Setup().EncyclopediaNames[1] = "Classic";
    store::Setup().CurrentEncyclopedia = 1;
  }

  // Every career plays 60 games at first base and 40 in left field, but has fielding chances only
  // at first base: 520 of 525 handled, or .990. Left field, without a chance, shows .000. Nothing
  // is pitched unless a test adds it.
  static store::CareerRecord Career(const std::string& last, const std::string& first) {
    store::CareerRecord c;
    c.LastName = last, c.FirstName = first;
    c.Bats = "R", c.Throws = "R";
    c.CheckByte = 99;
    c.Games = 100, c.AtBats = 1000, c.Hits = 300;
    c.FieldingGames[3] = 60, c.FieldingGames[7] = 40;
    c.Putouts[3] = 500, c.Assists[3] = 20, c.FieldingErrors[3] = 5;
    return c;
  }
  void Write(const std::vector<store::CareerRecord>& careers) {
    store::RecordFile file(Files().Career, store::kCareerRecordLength);
    // Record numbers start at 1, and the expected FoundRecords count the same way.
    for (std::size_t i = 0; i < careers.size(); ++i) file.Write(static_cast<long>(i + 1), careers[i]);
  }

  EncyclopediaSearch search_;
  EncyclopediaBoxes boxes_;
};

TEST_F(CareerDisplayTest, AFielderGetsARowPerPositionAndEachRowCounts) {
  Write({Career("Two", "Tom")});
  boxes_.Report = EncReport::Fielding;
  CareerDisplay(search_, boxes_);
  const store::GridTable& g = search_.Grid;
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.Cols(), 13);
  EXPECT_EQ(g.Cell(0, 0), "Fielding");
  EXPECT_EQ(g.Cell(1, 0), "Two,Tom");
  EXPECT_EQ(g.Cell(1, 2), "  1B");
  EXPECT_EQ(g.Cell(2, 2), "  LF");
  EXPECT_EQ(g.Cell(1, 3), "60");
  EXPECT_EQ(g.Cell(1, 4), "") << "no starts";
  EXPECT_EQ(g.Cell(1, 12), ".990");
  EXPECT_EQ(g.Cell(2, 12), ".000");
  // One career fills two rows, so its record number appears twice and the caption counts rows, not
  // careers.
  EXPECT_EQ(search_.FoundRecords, (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(search_.RecordsFoundCaption, " 2 Records Found ");
  EXPECT_FALSE(search_.FoundPlayerSeasons);

  // Choosing a position leaves one row for it. At a position never played only the heading
  // remains, hence a row count of 1.
  boxes_.Position = 7;
  CareerDisplay(search_, boxes_);
  ASSERT_EQ(search_.Grid.Rows(), 2);
  EXPECT_EQ(search_.Grid.Cell(1, 2), "  LF");
  boxes_.Position = 2;
  CareerDisplay(search_, boxes_);
  EXPECT_EQ(search_.Grid.Rows(), 1) << "no games at catcher";
}

TEST_F(CareerDisplayTest, PlayoffCareersAreListedUnderPlayoffsOnly) {
  store::CareerRecord playoff = Career("Post", "Pete");
  playoff.PlayoffMark = store::kPlayoffCopyMark;
  Write({Career("Reg", "Ray"), playoff});
  const std::pair<int, std::vector<std::int32_t>> cases[] = {
      {kRealStatistics, {1}}, {kReplayStatistics, {1}}, {kPlayoffStatistics, {2}}};
  // The boxes are reused with only the statistics changed, so the split between the two careers
  // comes from the playoff mark alone.
  for (const auto& [statistics, found] : cases) {
    boxes_.Statistics = statistics;
    CareerDisplay(search_, boxes_);
    EXPECT_EQ(search_.FoundRecords, found) << statistics;
  }
}

TEST_F(CareerDisplayTest, BattingAndPitchingRowsWithTheirHandMarks) {
  store::CareerRecord s = Career("Switch", "Sam");
  s.Bats = "S", s.Throws = "L";
  // 20 outs are 6.2 innings, 5 earned runs over them make 5 * 27 / 20 = 6.75, and 3 wins in 4
  // decisions make .750. He bats from both sides and throws left, so the batting report marks his
  // name with # and the pitching report with *.
  s.PitchingGames = 10, s.Outs = 20, s.EarnedRuns = 5, s.Wins = 3, s.Losses = 1;
  store::CareerRecord team = Career("Coded", "Cy");
  team.TeamCode = "NYY";
  store::CareerRecord old = Career("Old", "Al");
  old.TeamCode = "NYY";
  old.CheckByte = 0;
  Write({s, team, old});
  CareerDisplay(search_, boxes_);
  const store::GridTable& g = search_.Grid;
  ASSERT_EQ(g.Rows(), 3) << "a team code is listed only on a record without the check byte";
  EXPECT_EQ(g.Cols(), 24);
  EXPECT_EQ(g.Cell(1, 0), "Switch,Sam#");
  EXPECT_EQ(g.Cell(2, 0), "Old,Al");
  EXPECT_EQ(g.Cell(2, 1), "   ");
  EXPECT_EQ(g.Cell(1, 20), ".300");
  EXPECT_EQ(g.Cell(0, 2), "    G");
  // The record was written with a check byte of 0 and a team code. After the display the table
  // holds 99, and the grid shows blanks in place of the code.
  EXPECT_EQ(Encyclopedia().CareerTable[2].CheckByte, 99);

  boxes_.Report = EncReport::Pitching;
  boxes_.ERAText = "9";
  CareerDisplay(search_, boxes_);
  ASSERT_EQ(search_.Grid.Rows(), 2) << "the maximum ERA skips careers that never pitched";
  EXPECT_EQ(search_.Grid.Cell(1, 0), "Switch,Sam*");
  EXPECT_EQ(search_.Grid.Cell(1, 5), "6.2");
  EXPECT_EQ(search_.Grid.Cell(1, 22), "6.75 ");
  EXPECT_EQ(search_.Grid.Cell(1, 18), ".750");
}

TEST_F(CareerDisplayTest, TypedAbbreviationsDoNotNarrowCareersButNamesAndMinimumsDo) {
  store::CareerRecord shortstop = Career("Short", "Stop");
  shortstop.FieldingGames[6] = 120;
  Write({Career("Alpha", "Al"), Career("Beta", "Bo"), shortstop});
  struct Case {
    void (*set)(EncyclopediaBoxes&);
    std::vector<std::int32_t> found;
  };
  // The name boxes ignore case. The fielding minimum is tested together with position 6, where
  // only the third career has games, 120 of them. Asking for 301 hits finds nobody, since each
  // career has 300.
  const Case cases[] = {
      {[](EncyclopediaBoxes& b) { b.AbbrevText[0] = "NYY"; }, {1, 2, 3}},
      {[](EncyclopediaBoxes& b) { b.LastText = "be"; }, {2}},
      {[](EncyclopediaBoxes& b) { b.FirstText = "ST"; }, {3}},
      {[](EncyclopediaBoxes& b) { b.Position = 6, b.FldGText = "100"; }, {3}},
      {[](EncyclopediaBoxes& b) { b.Htext = "301"; }, {}},
  };
  for (const Case& c : cases) {
    // Starts from blank boxes, or the limits of the earlier cases would still narrow the list.
    boxes_ = {};
    c.set(boxes_);
    CareerDisplay(search_, boxes_);
    EXPECT_EQ(search_.FoundRecords, c.found);
  }
}

}  // namespace
}  // namespace zephra::reports
