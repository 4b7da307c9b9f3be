/*
 * Checks the fielding sheet, whose columns and target fields depend on the position it is opened
 * for. FieldingGrid and SaveFielding must be given the same set and position; kOutfieldTotals
 * covers positions 7 to 9 together and 0 means none is chosen. ClearAllFielding works on a whole
 * side without a grid.
 */
#include "teams/stat_sheets/fielding_sheet.h"

#include <gtest/gtest.h>

#include "teams/stat_sheets/sheet_test.h"

namespace zephra::teams {
namespace {

class FieldingSheetTest : public SheetTest {};

TEST_F(FieldingSheetTest, OutfieldTotalsSpreadAThirdOverEachOutfieldLine) {
  store::PlayerRecord& p = Listed(1, "Al", "Able");
  SheetGrid grid = FieldingGrid(kSide, slots_, 2, kOutfieldTotals);
  EXPECT_EQ(grid.Columns(), 8);
  // The thirds are whole numbers, so a remainder is lost: 10 assists give 3 a line and read back
  // as 9, and 7 errors give 2 a line and read back as 6.
  Type(grid, 1, 1, {"150", "300", "10", "7"});
  SaveFielding(grid, 2, kOutfieldTotals);
  for (int position : {7, 8, 9}) {
    const store::FieldingStatLine& line = p.Fielding(position, 2);
    EXPECT_EQ(line.G, 50);
    EXPECT_EQ(line.PO, 100);
    EXPECT_EQ(line.A, 3);
    EXPECT_EQ(line.E, 2);
  }
  grid = FieldingGrid(kSide, slots_, 2, kOutfieldTotals);
  EXPECT_EQ(grid.At(1, 1), "150");
  EXPECT_EQ(grid.At(1, 2), "300");
  EXPECT_EQ(grid.At(1, 3), "9");
  EXPECT_EQ(grid.At(1, 4), "6");
  EXPECT_EQ(grid.At(1, 7), "");
}

TEST_F(FieldingSheetTest, ColumnsByPositionAndTheirRanges) {
  store::PlayerRecord& p = Listed(1, "Al", "Able");
  const SheetGrid catcher = FieldingGrid(kSide, slots_, 1, 2);
  ASSERT_EQ(catcher.Columns(), 10);
  EXPECT_EQ(catcher.Headings[8], " Arm");
  EXPECT_EQ(catcher.Headings[9], "PBalls");
  EXPECT_EQ(FieldingGrid(kSide, slots_, 1, 3).Columns(), 8);
  EXPECT_EQ(FieldingGrid(kSide, slots_, 1, 6).Headings.back(), "Pivot");
  SheetGrid grid = catcher;
  // Starting at column 1, the 300 lands in errors, the second 9 in triple plays, then come range
  // 8, arm 7 and 12 passed balls. The last two columns exist for the catcher only among the
  // positions tried here.
  Type(grid, 1, 1, {"9", "", "", "300", "", "9", "8", "7", "12"});
  SaveFielding(grid, 1, 2);
  EXPECT_EQ(p.Fielding(2, 1).TP, 9);
  EXPECT_EQ(p.Fielding(2, 1).E, 0);  // 300 errors refused
  EXPECT_EQ(p.Range[2], 8);
  EXPECT_EQ(p.CatcherArm, 7);
  EXPECT_EQ(p.PassedBalls[1], 12);
  // Nine triple plays were accepted above; 10 is refused and the stored 9 stays.
  grid.At(1, 6) = "10";
  SaveFielding(grid, 1, 2);
  EXPECT_EQ(p.Fielding(2, 1).TP, 9);
}

TEST_F(FieldingSheetTest, BeforeAPositionIsChosenOnlyNamesShowAndNothingIsSaved) {
  store::PlayerRecord& p = Listed(1, "Al", "Able");
  p.Fielding(1, 1).G = 4;
  SheetGrid grid = FieldingGrid(kSide, slots_, 1, 0);
  EXPECT_EQ(grid.At(1, 0), "Able");
  EXPECT_EQ(grid.At(1, 1), "");
  // The cells are empty and would read as 0, so a save that went ahead would wipe the 4 games.
  SaveFielding(grid, 1, 0);
  EXPECT_EQ(p.Fielding(1, 1).G, 4);
}

TEST_F(FieldingSheetTest, ClearingAllFieldingOfTheReplaySetKeepsRealLinesAndRatings) {
  Listed(1, "Al", "Able");
  // This player is left out of slots_ to show that clearing goes by side and reaches players the
  // sheet does not list.
  store::PlayerRecord& unlisted = Player(2);
  for (int set : {1, 2}) {
    unlisted.Fielding(6, set) = {3, 4, 5, 1, 2, 1, 1, 3};
    unlisted.PassedBalls[set] = 2;
  }
  unlisted.Range[6] = 7;
  unlisted.DPPivot = 6;
  ClearAllFielding(kSide, 2);
  // The eighth value of the line keeps its 3; the seven before it are zeroed.
  EXPECT_EQ(unlisted.Fielding(6, 2), (store::FieldingStatLine{0, 0, 0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(unlisted.PassedBalls[2], 0);
  EXPECT_EQ(unlisted.Fielding(6, 1).G, 3);
  EXPECT_EQ(unlisted.PassedBalls[1], 2);
  EXPECT_EQ(unlisted.Range[6], 7);
  EXPECT_EQ(unlisted.DPPivot, 6);
  // Clearing the real set also takes the range and pivot ratings, which the replay set's clearing
  // left alone.
  ClearAllFielding(kSide, 1);
  EXPECT_EQ(unlisted.Fielding(6, 1).G, 0);
  EXPECT_EQ(unlisted.Range[6], 0);
  EXPECT_EQ(unlisted.DPPivot, 0);
}

}  // namespace
}  // namespace zephra::teams
