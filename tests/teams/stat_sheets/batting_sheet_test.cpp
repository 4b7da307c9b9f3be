/*
 * Checks the batting sheet's round trip: BattingGrid turns the listed players' records into text
 * cells, a test changes cells, and SaveBatting writes them back. For the real set a typed total
 * goes to SeasonBatting and is divided over the two Batting lines; the replay set shows the sum of
 * its two lines. The set number given to the save must match the one the grid was built with.
 */
#include "teams/stat_sheets/batting_sheet.h"

#include <gtest/gtest.h>

#include "teams/stat_sheets/sheet_test.h"

namespace zephra::teams {
namespace {

class BattingSheetTest : public SheetTest {
 protected:
  // A right-hander with 400 real at-bats in 120 games, 100 and 300 in the lines.
  store::PlayerRecord& RealRightHander() {
    store::PlayerRecord& p = Listed(1, "Al", "Able");
    p.Bats = "R";
    // Games matter to the division: about 3.3 at-bats per game gives a right-hander an at-bats
    // share of 0.31.
    p.BattingExtra[1].G = 120;
    p.SeasonBatting.AB = 400;
    p.Batting(1, 1).AB = 100;
    p.Batting(1, 2).AB = 300;
    return p;
  }
};

TEST_F(BattingSheetTest, RealTotalsAreDividedWithTheHitsShareScaledByTheNewAtBats) {
  store::PlayerRecord& p = RealRightHander();
  SheetGrid grid = BattingGrid(kSide, slots_, 1);
  EXPECT_EQ(grid.At(1, 1), "120");
  EXPECT_EQ(grid.At(1, 2), "400");
  // A count of zero shows as an empty cell, not as "0".
  EXPECT_EQ(grid.At(1, 3), "");
  grid.At(1, 2) = "450";
  grid.At(1, 3) = "120";
  grid.At(1, 11) = "80";
  SaveBatting(grid, 1);
  EXPECT_EQ(p.SeasonBatting.AB, 450);
  // 450 × 0.31 is 139.5, rounded down to 139; the second line takes the remaining 311, so the
  // lines add up to the total.
  EXPECT_EQ(p.Batting(1, 1).AB, 139);
  EXPECT_EQ(p.Batting(1, 2).AB, 311);
  EXPECT_EQ(p.SeasonBatting.H, 120);
  EXPECT_EQ(p.Batting(1, 1).H, 38);  // hits share 0.3211
  EXPECT_EQ(p.Batting(1, 2).H, 82);
  EXPECT_EQ(p.Batting(1, 1).K, 24);  // at-bats share 0.31
  EXPECT_EQ(p.Batting(1, 2).K, 56);
}

TEST_F(BattingSheetTest, AValueOutOfRangeLeavesItsFieldAndTheRestOfTheRowIsSaved) {
  store::PlayerRecord& p = RealRightHander();
  p.SeasonBatting.H = 100;
  p.Batting(1, 1).H = 30;
  p.Batting(1, 2).H = 70;
  SheetGrid grid = BattingGrid(kSide, slots_, 1);
  // The refused 300 leaves the total and both lines alone, and the columns after it are still
  // saved.
  grid.At(1, 3) = "300";
  grid.At(1, 7) = "55";
  grid.At(1, 17) = "12";
  SaveBatting(grid, 1);
  EXPECT_EQ(p.SeasonBatting.H, 100);
  EXPECT_EQ(p.Batting(1, 1).H, 30);
  EXPECT_EQ(p.Batting(1, 2).H, 70);
  EXPECT_EQ(p.BattingExtra[1].R, 55);
  EXPECT_EQ(p.BattingExtra[1].GIDP, 12);
}

TEST_F(BattingSheetTest, ReplayLinesThatAlreadyAddUpKeepTheirDivision) {
  store::PlayerRecord& p = RealRightHander();
  p.Batting(2, 1).AB = 50;
  p.Batting(2, 2).AB = 10;
  SheetGrid grid = BattingGrid(kSide, slots_, 2);
  EXPECT_EQ(grid.At(1, 2), "60");
  // The retyped 60 equals 50 + 10, so the lines are not divided again. A fresh division by a
  // right-hander's share would put about 19 in the first line.
  grid.At(1, 2) = "60";
  SaveBatting(grid, 2);
  EXPECT_EQ(p.Batting(2, 1).AB, 50);
  EXPECT_EQ(p.Batting(2, 2).AB, 10);
  EXPECT_EQ(p.SeasonBatting.AB, 400);
}

TEST_F(BattingSheetTest, AClearedGridSavesZeroInEveryColumn) {
  store::PlayerRecord& p = RealRightHander();
  p.BattingExtra[1].SB = 9;
  SheetGrid grid = BattingGrid(kSide, slots_, 1);
  // Emptying starts at column 1 and leaves column 0 as it is. An empty cell reads as 0, so the
  // save overwrites the old counts.
  EmptyCells(grid, 1, grid.Columns() - 1);
  SaveBatting(grid, 1);
  EXPECT_EQ(p.BattingExtra[1].G, 0);
  EXPECT_EQ(p.BattingExtra[1].SB, 0);
  EXPECT_EQ(p.SeasonBatting, store::BattingStatLine{});
  EXPECT_EQ(p.Batting(1, 1), store::BattingStatLine{});
  EXPECT_EQ(p.Batting(1, 2), store::BattingStatLine{});
}

}  // namespace
}  // namespace zephra::teams
