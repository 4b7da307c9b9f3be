/*
 * Runs the encyclopedia's season search on record files written by the tests and checks what it
 * leaves in the grid, the list of record numbers, the caption and the boxes. SeasonDisplayPlayer
 * reads the boxes and fills an EncyclopediaSearch that lives on between calls, so a Combo Search
 * or a heading click works on what the previous call left. The later tests go below that level and
 * call SetSeasonHeadings, FillSeasonRow and ClutchEstimate on a small grid or a single record.
 * Throughout, grid row 0 holds the headings and data starts at row 1.
 */
#include "reports/encyclopedia/grids/season_search.h"

#include <gtest/gtest.h>

#include "encyclopedia_test.h"
#include "narration/vocabulary/report_names.h"
#include "narration/startup_tables.h"
#include "reports/encyclopedia/grids/season_layouts.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::reports {
namespace {

// gtest builds a new fixture object per test, so search_ and boxes_ start fresh. The store's
// folders and setup are global, which is why SetUp assigns them every time.
class SeasonSearchTest : public EncyclopediaTest {
 protected:
  void SetUp() override {
    EncyclopediaTest::SetUp();
    narration::LoadNameTables();
    narration::LoadStatNames();
    narration::LoadReportNames();
    // Reloading the setup record finds the data folders afresh.
    store::Folders().DataRoot = root_;
    // CurrentEncyclopedia picks the entry of EncyclopediaNames to search, so both must use the
    // same index. A test that renames entry 1 changes the file being read.
    store::Setup().EncyclopediaNames[1] = "Classic";
    store::Setup().CurrentEncyclopedia = 1;
  }

  // A replay batter of NYY with `ab` at-bats and a third of them hits.
  static store::PlayerRecord Batter(const std::string& last, int season, int ab) {
    store::PlayerRecord p = Season(last, "Tom", season, 30);
    p.FranchiseCode = "NYY";
    p.Batting(2, 1).AB = 0;
    p.Batting(2, 2).AB = static_cast<std::int16_t>(ab);
    // Whole-number division: 60 at-bats give 20 hits, an average of .333, and 100 give 33.
    p.Batting(2, 2).H = static_cast<std::int16_t>(ab / 3);
    return p;
  }

  std::vector<std::string> Column(int col) const {
    std::vector<std::string> cells;
    // Starts below the heading row. A TOT line is a row like the others and appears in the result.
    for (int r = 1; r < search_.Grid.Rows(); ++r) cells.push_back(search_.Grid.Cell(r, col));
    return cells;
  }

  EncyclopediaSearch search_;
  EncyclopediaBoxes boxes_;
};

TEST_F(SeasonSearchTest, AnEmptyEncyclopediaListsNothing) {
  // A missing file is created empty; a name that is not one plain file
  // name reaches no file at all.
  for (const char* name : {"Classic", "../Classic", "sub/Classic"}) {
    // All three names must give the same empty result; the files on disk, checked after the loop,
    // tell them apart.
    store::Setup().EncyclopediaNames[1] = name;
    SeasonDisplayPlayer(search_, boxes_);
    EXPECT_EQ(search_.Grid.Rows(), 1) << name;
    EXPECT_EQ(search_.Grid.Cell(0, 0), "Batting");
    EXPECT_EQ(search_.RecordsFoundCaption, " 0 Records Found. ");
    EXPECT_FALSE(search_.RecordsFoundRed);
    EXPECT_TRUE(search_.FoundRecords.empty());
  }
  EXPECT_TRUE(std::filesystem::exists(root_ / "Classic"));
  EXPECT_FALSE(std::filesystem::exists(root_.parent_path() / "Classic"));
  EXPECT_FALSE(std::filesystem::exists(root_ / "sub"));
}

TEST_F(SeasonSearchTest, ListsTheSeasonsFoundBySeasonWithTheirRecordNumbers) {
  // Record numbers follow the order of the file from 1: Baker 1929 is 1, Barnes 2, Adams 3 and
  // Baker 1931 is 4. "ba" matches the start of both surnames whatever the case, and the last year
  // 1929 drops record 4.
  Append({Batter("Baker", 1929, 30), Batter("Barnes", 1921, 60), Batter("Adams", 1925, 90), Batter("Baker", 1931, 9)});
  boxes_.LastText = "ba";
  boxes_.LastYearText = "1929";
  SeasonDisplayPlayer(search_, boxes_);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"Barnes,Tom", "Baker,Tom"}));
  EXPECT_EQ(Column(2), (std::vector<std::string>{"1921", "1929"}));
  // In the order the rows were added, before the sort by season.
  EXPECT_EQ(search_.FoundRecords, (std::vector<std::int32_t>{1, 2}));
  // After the sort row 1 is Barnes, who is record 2, so a row's place in the grid is no index into
  // FoundRecords.
  EXPECT_EQ(search_.Grid.Cell(1, 1), "NYY");
  EXPECT_EQ(search_.Grid.Cell(1, 6), "60");
  EXPECT_EQ(search_.Grid.Cell(1, 21), ".333");
  EXPECT_EQ(search_.RecordsFoundCaption, " 2 Records Found. ");
}

TEST_F(SeasonSearchTest, ComboSearchAddsTheNewRowsToThePreviousOnesOnlyAfterRefresh) {
  Append({Batter("Adams", 1925, 30), Batter("Baker", 1926, 30), Batter("Cole", 1927, 30)});
  // With Combo Search on and RefreshPressed still false, the search leaves just the headings and
  // no caption, not even the one for 0 records.
  boxes_.ComboSearch = true;
  boxes_.LastText = "Adams";
  SeasonDisplayPlayer(search_, boxes_);
  EXPECT_EQ(search_.Grid.Rows(), 1) << "nothing before any Refresh";
  EXPECT_TRUE(search_.RecordsFoundCaption.empty());

  // The flag is set once and both searches that follow list their rows. The second one matches
  // Baker alone; Adams is there because the first one found him.
  search_.RefreshPressed = true;
  SeasonDisplayPlayer(search_, boxes_);
  boxes_.LastText = "Baker";
  SeasonDisplayPlayer(search_, boxes_);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"Adams,Tom", "Baker,Tom"}));

  // Without Combo Search the same boxes start a new list, so Adams goes.
  boxes_.ComboSearch = false;
  SeasonDisplayPlayer(search_, boxes_);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"Baker,Tom"}));
}

TEST_F(SeasonSearchTest, RaisesTheMinimumInStepsUntilFewerThanTenThousandRowsRemain) {
  struct Case {
    EncReport report;
    std::string box;
    int rows;
    std::string raised;
    std::string caption;
  };
  // 10,500 seasons of 100 at-bats (and 33.1 innings), 1,000 of 30 and 500
  // of 200 (66.2 innings).
  std::vector<store::PlayerRecord> seasons;
  // One game pitched and games at a single position give a season one row in the pitching layout
  // and one in the fielding layout, so row counts equal the seasons that pass the minimum. Outs
  // take the at-bat number: 100 outs are 33 x 3 + 1, hence 33.1 innings.
  const auto add = [&seasons](int count, int ab) {
    store::PlayerRecord p = Batter("Doe", 1950, ab);
    p.Pitching[2].G = 1;
    p.Pitching[2].Outs = static_cast<std::int16_t>(ab);
    p.Fielding(7, 2).G = 1;
    seasons.insert(seasons.end(), static_cast<std::size_t>(count), p);
  };
  add(10500, 100), add(1000, 30), add(500, 200);
  Append(seasons);
  // 12,000 seasons are on file. A minimum of 150 AB drops the 10,500 and the 1,000 and leaves 500;
  // fielding is cut by at-bats too. For pitching one step leads from 10 to 35 innings, above 33.1
  // and below 66.2, which again leaves 500.
  const Case cases[] = {
      {EncReport::Batting, "", 500, "150", " 500 Records Displayed (Max 10K). Displaying players with 150 AB. "},
      {EncReport::Fielding, "", 500, "150", " 500 Records Displayed (Max 10K). Displaying players with 150 AB. "},
      // From the box's own value, by 25 innings.
      {EncReport::Pitching, "10", 500, "35", " 500 Records Displayed (Max 10K). Displaying players with 35 IP. "},
      // Nothing to raise: the display stops at 9,999 rows.
      {EncReport::OffensiveRatings, "", 9999, "", " 9999 Records Displayed (Max 10K). "},
  };
  for (const Case& c : cases) {
    // New boxes per case, because the search writes the raised minimum back into ABText or IPText
    // and it would carry over into the next case. search_ is shared, so each call must also
    // replace the rows, records and caption of the one before.
    EncyclopediaBoxes boxes;
    boxes.Report = c.report;
    (c.report == EncReport::Pitching ? boxes.IPText : boxes.ABText) = c.box;
    SeasonDisplayPlayer(search_, boxes);
    EXPECT_EQ(search_.Grid.Rows() - 1, c.rows) << ReportText(c.report);
    EXPECT_EQ(static_cast<int>(search_.FoundRecords.size()), c.rows);
    EXPECT_EQ(c.report == EncReport::Pitching ? boxes.IPText : boxes.ABText, c.raised);
    EXPECT_EQ(search_.RecordsFoundCaption, c.caption);
    EXPECT_TRUE(search_.RecordsFoundRed);
    EXPECT_TRUE(search_.MinimumAdjusted);
  }
  // Under the limit nothing is raised.
  boxes_.ABText = "150";
  // The box's own 150 already leaves 500 rows, so the caption says Found instead of Displayed, and
  // the red flag left by the last case is cleared.
  SeasonDisplayPlayer(search_, boxes_);
  EXPECT_EQ(search_.RecordsFoundCaption, " 500 Records Found. ");
  EXPECT_FALSE(search_.RecordsFoundRed);
}

TEST_F(SeasonSearchTest, RowsKeptByComboSearchAloneStopAtTheLimit) {
  // 6,000 seasons at two positions each: kept by Combo Search, the fielding
  // layout gives them 12,000 rows that no minimum can lower.
  store::PlayerRecord p = Batter("Doe", 1950, 40);
  p.Fielding(3, 2).G = 1;
  p.Fielding(7, 2).G = 1;
  Append(std::vector<store::PlayerRecord>(6000, p));
  // This search, without Combo Search, leaves the 6,000 record numbers that the next one keeps, so
  // both must run on the same search_.
  SeasonDisplayPlayer(search_, boxes_);
  ASSERT_EQ(search_.FoundRecords.size(), 6000u);
  boxes_.ComboSearch = true;
  search_.RefreshPressed = true;
  // No surname matches, so the rows all come from the kept records. Since 9,999 is odd, at least
  // one season shows just one of its two positions.
  boxes_.LastText = "nobody";
  boxes_.Report = EncReport::Fielding;
  SeasonDisplayPlayer(search_, boxes_);
  EXPECT_EQ(search_.Grid.Rows(), 10000);
  // A record number is stored once per row, so the list grows from 6,000 to 9,999 entries although
  // no new season was found.
  EXPECT_EQ(search_.FoundRecords.size(), 9999u);
  EXPECT_EQ(boxes_.ABText, "");
  EXPECT_EQ(search_.RecordsFoundCaption, " 9999 Records Displayed (Max 10K). ");
  EXPECT_TRUE(search_.RecordsFoundRed);
}

TEST_F(SeasonSearchTest, ListsRecordsBeyondThe16BitRange) {
  // The 33,000 records push Zimmer to number 33,001, past 32,767, the highest value of a signed
  // 16-bit number.
  std::vector<store::PlayerRecord> seasons(33000, Batter("Doe", 1950, 0));
  seasons.push_back(Batter("Zimmer", 1951, 40));
  Append(seasons);
  boxes_.LastText = "zim";
  SeasonDisplayPlayer(search_, boxes_);
  EXPECT_EQ(search_.FoundRecords, (std::vector<std::int32_t>{33001}));
  boxes_.ComboSearch = true;
  search_.RefreshPressed = true;
  // Zimmer is now reached only through the kept number, so one cut to 16 bits between the searches
  // would lose the row.
  boxes_.LastText = "nobody";
  SeasonDisplayPlayer(search_, boxes_);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"Zimmer,Tom"}));
}

TEST_F(SeasonSearchTest, AddsATotLineForOnePlayersSeasonsAndSortsOnHeadingClicks) {
  std::vector<store::PlayerRecord> seasons;
  const int outs[] = {100, 100, 170};
  for (int i = 0; i < 3; ++i) {
    // The seasons are filed newest first, 1925 to 1923, while the grid lists them by season, so
    // the 170 outs of 1923 come out on top.
    store::PlayerRecord p = Batter("Adams", 1925 - i, 30);
    p.Pitching[2].G = 10;
    p.Pitching[2].Outs = static_cast<std::int16_t>(outs[i]);
    p.Pitching[2].ER = 10;
    p.Pitching[2].W = static_cast<std::uint8_t>(i);
    p.Pitching[2].L = 1;
    p.Against(2, 2).AB = 100;
    p.Against(2, 2).H = 25;
    seasons.push_back(p);
  }
  Append(seasons);
  boxes_.Report = EncReport::Pitching;
  SeasonDisplayPlayer(search_, boxes_);
  ASSERT_EQ(search_.Grid.Rows(), 5);
  EXPECT_TRUE(search_.TotalsAllowed);
  EXPECT_EQ(Column(2), (std::vector<std::string>{"1923", "1924", "1925", "TOT"}));
  // The TOT innings come from outs: 100 + 100 + 170 = 370, or 123.1. Adding 56.2, 33.1 and 33.1 as
  // decimals would give 122.4. The rates come from sums as well: 3 wins and 3 losses give .500,
  // and 75 hits in 300 at-bats give .250.
  EXPECT_EQ(Column(7), (std::vector<std::string>{"56.2", "33.1", "33.1", "123.1"}));
  EXPECT_EQ(search_.Grid.Cell(4, 18), "3");
  EXPECT_EQ(search_.Grid.Cell(4, 20), ".500");
  EXPECT_EQ(search_.Grid.Cell(4, 24), ".250");
  EXPECT_EQ(search_.Grid.Cell(4, 25), "2.19");  // 27 x 30 / 370

  // Ascending, descending, ascending, whatever the column.
  GridClick(search_, search_.Grid, 0, 2);
  EXPECT_EQ(Column(2).front(), "1923");
  GridClick(search_, search_.Grid, 0, 2);
  EXPECT_EQ(Column(2).front(), "TOT");
  // In descending order TOT lands above the seasons and its row is hidden, while the last row
  // stays visible.
  EXPECT_TRUE(search_.Grid.RowHidden(1));
  EXPECT_FALSE(search_.Grid.RowHidden(4));
  GridClick(search_, search_.Grid, 0, 7);
  // By value 33.1 leads; compared as text, the TOT line's 123.1 would come first. The new sort
  // also shows row 1 again.
  EXPECT_EQ(Column(7).front(), "33.1");
  EXPECT_FALSE(search_.Grid.RowHidden(1));
  EXPECT_EQ(search_.LastSortOrder, 1);
  EXPECT_EQ(search_.LastSortColumn, 7);
  // Rows below the first open nothing.
  GridClick(search_, search_.Grid, 2, 2);
  // Had the click counted as a sort, the order would have flipped and no longer be 1.
  EXPECT_EQ(search_.LastSortOrder, 1);

  // Two players: no TOT line.
  seasons[1].LastName = "Baker";
  // Append adds to the file that is there, so without the removal the three old seasons would be
  // listed along with the changed ones.
  std::filesystem::remove(Files().Players);
  Append(seasons);
  SeasonDisplayPlayer(search_, boxes_);
  EXPECT_FALSE(search_.TotalsAllowed);
  EXPECT_EQ(search_.Grid.Rows(), 4);
}

TEST_F(SeasonSearchTest, RowsShowNamesMarksPositionsAndRatingsTexts) {
  struct Case {
    const char* what;
    EncReport report;
    std::function<void(store::PlayerRecord&)> change;
    int col;
    std::string text;
  };
  // The mark after a name follows Bats in the batting layout and Throws in the pitching one: * for
  // L and # for S, so a right thrower who bats S gets none. On equal games the lower position
  // number wins, 1B (3) over LF (7). Some ratings are stored with an offset: an SBJump of 106
  // shows as 6.
  const Case cases[] = {
      {"left-handed batter", EncReport::Batting, [](auto& p) { p.Bats = "L"; }, 0, "Adams,Tom*"},
      {"switch hitter", EncReport::Batting, [](auto& p) { p.Bats = "S"; }, 0, "Adams,Tom#"},
      {"left thrower, batting", EncReport::Batting, [](auto& p) { p.Throws = "L"; }, 0, "Adams,Tom"},
      {"left thrower, pitching", EncReport::Pitching, [](auto& p) { p.Throws = "L", p.Bats = "L"; }, 0, "Adams,Tom*"},
      {"right thrower, pitching", EncReport::Pitching, [](auto& p) { p.Throws = "R", p.Bats = "S"; }, 0, "Adams,Tom"},
      {"1B and LF tie", EncReport::Batting, [](auto& p) { p.Fielding(3, 1).G = 100, p.Fielding(7, 1).G = 100; }, 3, "  1B"},
      {"no fielding games", EncReport::Batting, [](auto&) {}, 3, "  DH"},
      {"innings 0.2", EncReport::Pitching, [](auto& p) { p.Pitching[2].Outs = 2; }, 7, ".2"},
      {"no decisions", EncReport::Pitching, [](auto&) {}, 20, ".000"},
      {"no outs", EncReport::Pitching, [](auto&) {}, 23, ".000"},
      {"GB+ pull", EncReport::OffensiveRatings, [](auto& p) { p.BatterGB = 101, p.BatterType = 1; }, 4, "GB+/Pull"},
      {"plain spray", EncReport::OffensiveRatings, [](auto& p) { p.BatterGB = 100, p.BatterType = 3; }, 4, "Spray"},
      {"jump", EncReport::OffensiveRatings, [](auto& p) { p.SBJump = 106; }, 6, "6"},
      {"specialty", EncReport::PitchingRatings, [](auto& p) { p.SpecialtyPitch = 100; }, 5, "Fastball"},
      {"specialty past the names", EncReport::PitchingRatings, [](auto& p) { p.SpecialtyPitch = 120; }, 5, " "},
      {"pitcher type", EncReport::PitchingRatings, [](auto& p) { p.PitcherType = 103; }, 4, "GB+"},
      {"closer role", EncReport::PitchingRatings, [](auto& p) { p.CloserRating = 2; }, 11, "++"},
      {"clutch 0, never pitched", EncReport::PitchingRatings, [](auto& p) { p.ClutchPitching = 0; }, 8, ""},
      {"range at SS", EncReport::DefensiveRatings, [](auto& p) { p.Range[6] = 7; }, 9, "7"},
      {"no range at C", EncReport::DefensiveRatings, [](auto&) {}, 5, ""},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p = Batter("Adams", 1925, 30);
    p.Bats = "R";
    p.Throws = "R";
    c.change(p);
    store::GridTable grid(2, 1, 1);
    // Headings go first: they set the number of columns, and the grid starts with one, too few for
    // the cells read below.
    SetSeasonHeadings(grid, c.report);
    // The global side slot and cursor are set again for each case, to the same record and
    // statistics set that FillSeasonRow is given, so nothing is left from the case before.
    store::Sides().SidePlayers(1, 1) = p;
    store::Cursor() = {};
    store::Cursor().PlayerSlot = 1;
    store::Cursor().StatSet = 2;
    PitchingTotals totals;
    FillSeasonRow(grid, 1, p, c.report, 2, 0, totals);
    EXPECT_EQ(grid.Cell(1, c.col), c.text) << c.what;
  }
}

TEST_F(SeasonSearchTest, HeadingsFollowTheStatColumnLayouts) {
  // One grid passes through the layouts in turn, so each call must replace the column count of the
  // last: 25, 26, then 14.
  store::GridTable grid(1, 1, 1);
  SetSeasonHeadings(grid, EncReport::Batting);
  EXPECT_EQ(grid.Cols(), 25);
  EXPECT_EQ(grid.Cell(0, 4), "    G");
  EXPECT_EQ(grid.ColWidth(4), 540);
  EXPECT_EQ(grid.Cell(0, 8), "  2B");
  EXPECT_EQ(grid.ColWidth(8), 470);
  EXPECT_EQ(grid.Cell(0, 16), "Hb");
  EXPECT_EQ(grid.Cell(0, 21), "  Avg");
  EXPECT_EQ(grid.Cell(0, 24), " OPS");
  SetSeasonHeadings(grid, EncReport::Pitching);
  EXPECT_EQ(grid.Cols(), 26);
  EXPECT_EQ(grid.Cell(0, 0), "Pitching");
  EXPECT_EQ(grid.Cell(0, 7), "      IP");
  EXPECT_EQ(grid.ColWidth(7), 650);
  EXPECT_EQ(grid.Cell(0, 25), " ERA");
  SetSeasonHeadings(grid, EncReport::Fielding);
  EXPECT_EQ(grid.Cols(), 14);
  EXPECT_EQ(grid.Cell(0, 13), "    %");
  SetSeasonHeadings(grid, EncReport::DefensiveRatings);
  EXPECT_EQ(grid.Cell(0, 12), "  Pos-RF");
  EXPECT_EQ(grid.Cell(0, 16), "DP Pivot");
}

TEST_F(SeasonSearchTest, FieldingRowsOnePerPositionWithPassedBallsOnTheLast) {
  store::PlayerRecord p = Batter("Cole", 1925, 30);
  // Fielding takes the position first and the statistics set second: 2 is catcher, 3 first base,
  // and set 2 the replay line. 320 plays made in 322 chances are .9938, shown as .994.
  p.Fielding(2, 2) = {.G = 50, .PO = 300, .A = 20, .E = 2, .GS = 0};
  p.Fielding(3, 2).G = 10;
  p.Fielding(3, 2).Great = 4;
  p.PassedBalls[2] = 6;
  Append({p});
  boxes_.Report = EncReport::Fielding;
  SeasonDisplayPlayer(search_, boxes_);
  EXPECT_EQ(Column(3), (std::vector<std::string>{"  C", "  1B"}));
  EXPECT_EQ(search_.FoundRecords, (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(search_.Grid.Cell(1, 5), "");
  EXPECT_EQ(search_.Grid.Cell(1, 13), ".994");
  EXPECT_EQ(search_.Grid.Cell(1, 12), "");
  // Passed balls are kept per season, not per position, so the 6 stand on the last row, first
  // base, and the catcher's own row stays empty.
  EXPECT_EQ(search_.Grid.Cell(2, 12), "6");
  EXPECT_EQ(search_.Grid.Cell(2, 11), "4");
  boxes_.Statistics = kRealStatistics;  // great plays stay empty in real lines
  // Games in set 1 are given at first base alone, so the real view comes down to a single row.
  p.Fielding(3, 1).G = 10;
  p.Fielding(3, 1).Great = 4;
  std::filesystem::remove(Files().Players);
  Append({p});
  SeasonDisplayPlayer(search_, boxes_);
  EXPECT_EQ(Column(11), (std::vector<std::string>{""}));
}

TEST_F(SeasonSearchTest, ClutchEstimateAndTheHandSetClutch) {
  struct Case {
    int saves;
    int expected;
  };
  // A pitcher whose real line estimates 3.
  store::PlayerRecord p = Batter("Pitt", 1925, 0);
  // 300 outs are 100 innings, so 41 earned runs make an ERA of 3.69. The 33 and 31 used below make
  // 2.97 and 2.79 and lift the estimate from 3 to 6 and 7.
  p.Pitching[1].G = 30;
  p.Pitching[1].Outs = 300;
  p.Pitching[1].ER = 41;
  p.Against(1, 2).AB = 380;
  p.Against(1, 2).H = 100;
  p.Against(1, 2).BB = 30;
  p.Against(1, 2).HR = 10;
  ASSERT_EQ(ClutchEstimate(p), 3);
  // Enough saves decide the estimate by themselves: 45, 35 and 25 give 7, 6 and 5, while 10 leave
  // the 3 as it was.
  const Case cases[] = {{45, 7}, {35, 6}, {25, 5}, {10, 3}};
  for (const Case& c : cases) {
    store::PlayerRecord q = p;
    q.Pitching[1].Sv = static_cast<std::uint8_t>(c.saves);
    EXPECT_EQ(ClutchEstimate(q), c.expected) << c.saves;
  }
  // 25 saves bring an estimate of 6 down to 5.
  store::PlayerRecord six = p;
  six.Pitching[1].ER = 33;
  ASSERT_EQ(ClutchEstimate(six), 6);
  six.Pitching[1].Sv = 25;
  EXPECT_EQ(ClutchEstimate(six), 5);

  store::PlayerRecord seven = p;
  seven.Pitching[1].ER = 31;
  ASSERT_EQ(ClutchEstimate(seven), 7);
  // A locked clutch rating is shown as set, with the estimate in brackets after it. The row is
  // filled for set 2, yet the estimate still comes from the real line in set 1.
  seven.ClutchPitching = 5;
  seven.ClutchLocked = 1;
  store::GridTable grid(2, 1, 1);
  SetSeasonHeadings(grid, EncReport::PitchingRatings);
  PitchingTotals totals;
  FillSeasonRow(grid, 1, seven, EncReport::PitchingRatings, 2, 0, totals);
  EXPECT_EQ(grid.Cell(1, 8), "5(7)");
}

}  // namespace
}  // namespace zephra::reports
