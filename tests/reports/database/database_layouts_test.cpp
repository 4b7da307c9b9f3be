/*
 * Checks how choosing a report layout sets the filters, sort and statistic set of the view, and
 * how the headings are then built from the layout's column codes. Filters and sort pass between
 * the setup record and the view: a built-in layout overwrites the stored values with its presets,
 * while a user layout loads what was stored. DisplayHeader then writes matching headings to the
 * data grid and to the separate heading grid. The rest covers the smaller helpers for fielding
 * minimums, heading texts and widths, and the statistics key.
 */
#include "reports/database/database_layouts.h"

#include <gtest/gtest.h>

#include <string>

#include "database_test.h"
#include "reports/database/grid_header.h"

namespace zephra::reports {
namespace {

using LayoutsTest = DatabaseTest;

// Finds a layout by its name, so the tests do not depend on its number. An unknown name fails the
// test but still returns 0, which keeps the caller's array indexes in range.
int LayoutNumber(const std::string& name) {
  for (int n = 0; n < kDatabaseLayouts; ++n)
    if (LayoutName(store::Setup(), n) == name) return n;
  ADD_FAILURE() << name;
  return 0;
}

// Each built-in layout brings its own filters back when chosen, whatever
// the user changed them to since.
TEST_F(LayoutsTest, BuiltInLayoutsPresetTheirFilters) {
  struct Case {
    const char* name;
    int batMin, pitchMin, fieldingMin, batterPitcher;
  };
  // The numbers are positions in the filter lists, with 0 for no filter. The fielding ones combine
  // position and games: 36 is shortstop with 1 game, 57 is right field with 1 game, 9 is catcher
  // with 25 games.
  const Case cases[] = {
      {"Batting at Home", 7, 0, 0, 0},       {"Batting on Road", 7, 0, 0, 0},
      {"Batting vs Lefty", 6, 0, 0, 0},      {"Batting vs Righty", 6, 0, 0, 0},
      {"Catcher SB", 0, 0, 9, 0},            {"Fielding: P", 0, 0, 1, 0},
      {"Fielding: SS", 0, 0, 36, 0},         {"Fielding: RF", 0, 0, 57, 0},
      {"Expanded Pitching", 0, 0, 0, 1},     {"Pitcher SB", 0, 0, 0, 1},
      {"Inherited Runners", 0, 0, 0, 1},     {"Pitcher Ratings", 0, 0, 0, 1},
      {"Batter Ratings", 0, 0, 0, 0},        {"Basic Batting", 0, 0, 0, 0},
  };
  store::SetupRecord& setup = store::Setup();
  for (const Case& c : cases) {
    const int n = LayoutNumber(c.name);
    // Each stored value differs from every preset expected above, so a filter that was not reset
    // shows up.
    setup.DatabaseBatMinChoices[n] = 11;
    setup.DatabasePitchMinChoices[n] = 5;
    setup.DatabaseBatsChoices[n] = 2;
    setup.DatabaseGridOption1[n] = 7;
    // The starting set and Stats list disagree on purpose: list entry 0 belongs to set 1. The
    // checks below then show that the set is worked out anew from the list, as list entry plus
    // one.
    view_.StatSet = 2;
    view_.Zlist = 0;
    ChooseLayout(view_, setup, n);
    EXPECT_EQ(view_.CurrentLayout, n) << c.name;
    EXPECT_EQ(setup.DatabaseReportChoice, n) << c.name;
    EXPECT_EQ(kBatMinTexts[static_cast<std::size_t>(view_.BatMinList)], kBatMinTexts[static_cast<std::size_t>(c.batMin)]) << c.name;
    EXPECT_EQ(view_.PitchMinList, c.pitchMin) << c.name;
    EXPECT_EQ(view_.FieldingMinList, c.fieldingMin) << c.name;
    EXPECT_EQ(view_.BatterPitcherList, c.batterPitcher) << c.name;
    EXPECT_EQ(view_.BatsList, 0) << c.name;
    // Sorting goes back to column 1, the player name, although column 7 was stored for this
    // layout.
    EXPECT_EQ(view_.RestoreSortColumn, 1) << c.name;
    EXPECT_EQ(setup.DatabaseBatsChoices[n], 0) << c.name;
    EXPECT_EQ(view_.RestoreSortDirection, 0) << c.name;
    // The listing that follows takes its set from the Stats list, which
    // a layout "on Road" switches to Replay.
    const bool onRoad = std::string(c.name) == "Batting on Road";
    EXPECT_EQ(view_.Zlist, onRoad ? 1 : 0) << c.name;
    EXPECT_EQ(view_.StatSet, onRoad ? 2 : 1) << c.name;
    EXPECT_EQ(setup.DatabaseZChoice, 1) << c.name;
  }
  EXPECT_EQ(setup.DatabaseWhatIfValues[LayoutNumber("Fielding: SS")], 36);
}

TEST_F(LayoutsTest, UserLayoutKeepsItsOwnFiltersAndSort) {
  // Unlike the built-in layouts above, layout 50 must come back with the stored choices untouched.
  UserLayout(50, "My Hitters", {1, 2});
  store::SetupRecord& setup = store::Setup();
  setup.DatabaseBatMinChoices[50] = 9;
  setup.DatabaseFieldingMinChoices[50] = 37;
  setup.DatabaseGridOption1[50] = 4;
  setup.DatabaseGridOption2[50] = 2;
  // Players left from an earlier listing, which choosing a layout has to clear.
  view_.FoundPlayers = {3, 4};
  ChooseLayout(view_, setup, 50);
  EXPECT_EQ(view_.BatMinList, 9);
  EXPECT_EQ(view_.FieldingMinList, 37);
  // The listing that follows comes back in the layout's remembered sort.
  EXPECT_EQ(view_.GridSortColumn, 4);
  EXPECT_EQ(view_.GridSortDirection, 2);
  EXPECT_EQ(setup.DatabaseGridOption1[50], 4);
  EXPECT_EQ(setup.DatabaseGridOption2[50], 2);
  EXPECT_TRUE(view_.FoundPlayers.empty());
  // A layout number below zero falls back to layout 0.
  ChooseLayout(view_, setup, -3);
  EXPECT_EQ(view_.CurrentLayout, 0);
}

TEST_F(LayoutsTest, FieldingMinimumNamesPositionAndGames) {
  struct Case {
    int choice, position, games;
  };
  // Each position takes seven choices, one for each games minimum, and 0 means none. So the
  // position is (choice - 1) / 7 + 1 and the remainder picks the games: 37 gives 36 / 7 = 5,
  // position 6, remainder 1, 25 games; 63 gives position 9, remainder 6, 150 games.
  for (const Case c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{7, 1, 150}, Case{9, 2, 25}, Case{36, 6, 1},
                       Case{37, 6, 25}, Case{63, 9, 150}}) {
    const FieldingMinimum m = FieldingMinimumOf(c.choice);
    EXPECT_EQ(m.Position, c.position) << c.choice;
    EXPECT_EQ(m.Games, c.games) << c.choice;
  }
}

TEST_F(LayoutsTest, HeadingsAndWidthsFollowTheShortTitle) {
  struct Case {
    const char* title;
    const char* heading;
    int width;
  };
  // The leading spaces belong to the heading and vary by title: G gets five and RBI two, though
  // both columns are 450 wide. Longer titles such as Type or Bunt-S get none. Other tests compare
  // cells with these padded texts, so a change here reaches them too.
  const Case cases[] = {
      {"G", "     G", 450},       {"IP", "       IP", 620},   {"Avg", "   Avg", 570}, {"ERA", "    ERA", 750},
      {"RBI", "  RBI", 450},      {"SB%", " SB%", 570},       {"2B", "  2B", 400},    {"W", "     W", 500},
      {"Type", "Type", 1000},     {"Specialty", "Specialty", 900}, {"Bunt-S", "Bunt-S", 600},
      {"/G", "      /G", 575},    {"Whip", "  Whip", 750},    {"RC27", "RC27", 570},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StatHeading(c.title), c.heading) << c.title;
    EXPECT_EQ(StatColumnWidth(c.title), c.width) << c.title;
  }
}

TEST_F(LayoutsTest, CodeAbove800IsClearedWhenShown) {
  // Slot 1 holds a code above 800 and slot 3 is empty. Neither may leave a gap between the columns
  // of codes 1 and 2.
  UserLayout(47, "Odd Codes", {900, 1, 0, 2});
  view_.CurrentLayout = 47;
  DisplayHeader(view_, store::Setup());
  // The code is cleared in the setup record itself, not just skipped while drawing.
  EXPECT_EQ(store::Setup().StatColumnLayout(47, 1), 0);
  // Number, name and team, then the two slots that still hold a code.
  ASSERT_EQ(view_.DataGrid.Cols(), 5);
  // The name column is headed with the layout's own name.
  EXPECT_EQ(view_.DataGrid.Cell(0, 1), "Odd Codes");
  EXPECT_EQ(view_.DataGrid.Cell(0, 3), "     G");
  EXPECT_EQ(view_.DataGrid.Cell(0, 4), "   AB");
  // The data grid keeps the headings in a row of height 0, and the heading grid shows them. Column
  // widths must agree between the two or the headings would not stand over their data.
  EXPECT_EQ(view_.DataGrid.RowHeight(0), 0);
  EXPECT_EQ(view_.HeaderDataGrid.Cols(), 5);
  EXPECT_EQ(view_.HeaderDataGrid.Cell(0, 4), "   AB");
  EXPECT_EQ(view_.HeaderDataGrid.ColWidth(4), view_.DataGrid.ColWidth(4));
}

TEST_F(LayoutsTest, DisplayBoxColumnsComeFirstInTheirOrder) {
  view_.CurrentLayout = 0;
  view_.Boxes.Position = view_.Boxes.Age = view_.Boxes.Value = view_.Boxes.War = true;
  view_.SalaryScale = 1;
  DisplayHeader(view_, store::Setup());
  const store::GridTable& g = view_.HeaderDataGrid;
  // Three fixed columns, one for each of the four ticked boxes, then the layout's 15 statistics.
  // The statistics therefore move right with each ticked box and start at column 7 here.
  ASSERT_EQ(g.Cols(), 3 + 4 + 15);
  EXPECT_EQ(g.Cell(0, 3), "   Pos");
  EXPECT_EQ(g.Cell(0, 4), "Age");
  EXPECT_EQ(g.Cell(0, 5), "         Salary");
  EXPECT_EQ(g.ColWidth(5), 1000);
  EXPECT_EQ(g.Cell(0, 6), "WAR");
  EXPECT_EQ(g.Cell(0, 7), "     G");
  // The salary scale changes both the heading and the width of the value column, so the headings
  // have to be built again after it changes.
  view_.SalaryScale = 0;
  DisplayHeader(view_, store::Setup());
  EXPECT_EQ(view_.HeaderDataGrid.Cell(0, 5), "  Val(K)");
  EXPECT_EQ(view_.HeaderDataGrid.ColWidth(5), 640);
}

// A Real/Replay pair shares one heading only when it starts on an odd
// column, that is with an even number of display boxes ticked.
TEST_F(LayoutsTest, RealReplayPairsShareAHeading) {
  view_.CurrentLayout = LayoutNumber("Replay vs Real Batting");
  for (const int boxes : {0, 1, 2}) {
    view_.Boxes = {};
    view_.Boxes.Year = boxes >= 1;
    view_.Boxes.Rating = boxes >= 2;
    DisplayHeader(view_, store::Setup());
    // With 0 or 2 boxes the first pair starts on column 3 or 5 and shares a heading; with 1 box it
    // starts on column 4 and both columns carry the text.
    const int first = 3 + boxes;
    const std::string& real = view_.DataGrid.Cell(0, first);
    EXPECT_EQ(real, "     G") << boxes;
    // A shared heading stands in the first column of the pair and leaves the second one blank.
    EXPECT_EQ(view_.DataGrid.Cell(0, first + 1), boxes % 2 == 0 ? "" : real) << boxes;
    EXPECT_EQ(view_.DataGrid.Cell(0, first + 2), "   AB") << boxes;
  }
}

TEST_F(LayoutsTest, StatKeyListsEachTitledColumn) {
  const std::vector<std::string> lines = StatKeyLines(store::Setup(), LayoutNumber("Batting Averages"));
  // A blank line, the layout's six statistics at 1 to 6, and eight closing lines that explain the
  // marks.
  ASSERT_EQ(lines.size(), 1u + 6u + 8u);
  EXPECT_EQ(lines[0], "");
  // The short title is right-aligned in 15 places: twelve spaces before Avg, eleven before RC27.
  EXPECT_EQ(lines[1], "            Avg  Batting Average");
  EXPECT_EQ(lines[6], "           RC27  Runs Created/27 Outs");
  EXPECT_EQ(lines[8], "               Rp Replay Stat");
  EXPECT_EQ(lines.back(), "     *Not used in game results. Reference only.");
}

}  // namespace
}  // namespace zephra::reports
