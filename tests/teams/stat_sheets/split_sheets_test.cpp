/*
 * Exercises the sheets that edit a player's statistics against one hand, with the other hand's
 * line worked out from the total of both. A test fills player records, builds a grid of cell texts
 * with SplitGrid, changes cells and passes the grid to SaveSplit, which writes both lines back
 * into the records. EstimateSplit instead shares the totals out by itself. In SplitGrid, SaveSplit
 * and the record lines the stat set (1 real, 2 replay) comes before the hand (1 left, 2 right).
 */
#include "teams/stat_sheets/split_sheets.h"

#include <gtest/gtest.h>

#include "teams/stat_sheets/sheet_test.h"

namespace zephra::teams {
namespace {

class SplitSheetsTest : public SheetTest {
 protected:
  // The two lines add up to 400 while the season total is 390, so a test can tell which of the two
  // a cell or a limit was taken from.
  store::PlayerRecord& RealBatter() {
    store::PlayerRecord& p = Listed(1, "Al", "Able");
    p.Batting(1, 1).AB = 100;
    p.Batting(1, 2).AB = 300;
    p.SeasonBatting.AB = 390;  // differs from the lines' sum
    return p;
  }
};

TEST_F(SplitSheetsTest, AValueWithinTheTotalMovesTheRestToTheOtherHand) {
  store::PlayerRecord& p = RealBatter();
  SheetGrid grid = SplitGrid(kSide, slots_, SplitKind::Batting, 1, 1);
  EXPECT_EQ(grid.Columns(), 23);
  EXPECT_EQ(grid.At(1, 1), "390");  // the real totals shown
  EXPECT_EQ(grid.At(1, 2), "");
  EXPECT_EQ(grid.At(1, 12), "100");
  // The entry is taken out of the combined 400, not the 390 on show: 400 - 120 leaves 280 for the
  // other hand.
  grid.At(1, 12) = "120";
  SaveSplit(grid, SplitKind::Batting, 1, 1);
  EXPECT_EQ(p.Batting(1, 1).AB, 120);
  EXPECT_EQ(p.Batting(1, 2).AB, 280);
  EXPECT_EQ(p.SeasonBatting.AB, 400);  // saved against the lines' sum
  // One more than the combined 400 would leave the other line at -1, so the save changes neither
  // line.
  grid.At(1, 12) = "401";
  SaveSplit(grid, SplitKind::Batting, 1, 1);
  EXPECT_EQ(p.Batting(1, 1).AB, 120);
  EXPECT_EQ(p.Batting(1, 2).AB, 280);
}

TEST_F(SplitSheetsTest, TheRightHandersLineFromTheSecondSplit) {
  store::PlayerRecord& p = RealBatter();
  SheetGrid grid = SplitGrid(kSide, slots_, SplitKind::Batting, 1, 2);
  grid.At(1, 12) = "120";
  SaveSplit(grid, SplitKind::Batting, 1, 2);
  EXPECT_EQ(p.Batting(1, 2).AB, 120);
  EXPECT_EQ(p.Batting(1, 1).AB, 280);
}

TEST_F(SplitSheetsTest, AClearedGridGivesTheOtherHandTheWholeTotal) {
  store::PlayerRecord& p = Listed(1, "Al", "Able");
  p.Against(2, 1).K = 30;
  p.Against(2, 2).K = 70;
  SheetGrid grid = SplitGrid(kSide, slots_, SplitKind::Pitching, 2, 1);
  EXPECT_EQ(grid.At(1, 1), "0");  // pitching totals always shown
  EXPECT_EQ(grid.At(1, 8), "100");
  // Emptied cells are saved as 0, so the other hand receives 30 + 70 = 100.
  EmptyCells(grid, kFirstSplitClearedColumn, 22);
  SaveSplit(grid, SplitKind::Pitching, 2, 1);
  EXPECT_EQ(p.Against(2, 1).K, 0);
  EXPECT_EQ(p.Against(2, 2).K, 100);
  EXPECT_EQ(p.SeasonAgainst.K, 0);  // the replay set leaves the real totals
}

TEST_F(SplitSheetsTest, EstimatesDivideTheTotalsByTheExpectedShares) {
  store::PlayerRecord& batter = Listed(1, "Al", "Able");
  batter.Bats = "L";
  batter.SeasonBatting.AB = 500;
  batter.BattingExtra[1].G = 150;
  batter.Batting(2, 1).AB = 500;
  batter.Batting(2, 1).H = 140;
  store::PlayerRecord& pitcher = Listed(2, "Bo", "Baker");
  pitcher.Throws = "L";
  pitcher.Against(2, 2).AB = 600;
  pitcher.Against(2, 2).H = 150;
  const SheetGrid grid = SplitGrid(kSide, slots_, SplitKind::Batting, 2, 1);
  EstimateSplit(grid, SplitKind::Batting, 2);
  EstimateSplit(grid, SplitKind::Pitching, 2);
  EXPECT_EQ(batter.Batting(2, 1).AB, 120);
  EXPECT_EQ(batter.Batting(2, 2).AB, 380);
  EXPECT_EQ(batter.Batting(2, 1).H, 31);
  EXPECT_EQ(batter.Batting(2, 2).H, 109);
  // The estimate pools both hands before sharing, so the totals survive: 167 + 433 = 600 at-bats
  // and 38 + 112 = 150 hits.
  EXPECT_EQ(pitcher.Against(2, 1).AB, 167);
  EXPECT_EQ(pitcher.Against(2, 2).AB, 433);
  EXPECT_EQ(pitcher.Against(2, 1).H, 38);
  EXPECT_EQ(pitcher.Against(2, 2).H, 112);
}

TEST_F(SplitSheetsTest, NeitherLineIsLeftWithMoreThanItsFieldHolds) {
  store::PlayerRecord& p = Listed(1, "Al", "Able");
  p.Bats = "S";
  p.Batting(2, 1).HBP = 200;
  p.Batting(2, 2).HBP = 200;
  SheetGrid grid = SplitGrid(kSide, slots_, SplitKind::Batting, 2, 1);
  grid.At(1, 22) = "100";  // would leave 300 against right-handers
  SaveSplit(grid, SplitKind::Batting, 2, 1);
  EXPECT_EQ(p.Batting(2, 1).HBP, 200);
  EXPECT_EQ(p.Batting(2, 2).HBP, 200);
  grid.At(1, 22) = "150";
  SaveSplit(grid, SplitKind::Batting, 2, 1);
  EXPECT_EQ(p.Batting(2, 1).HBP, 150);
  EXPECT_EQ(p.Batting(2, 2).HBP, 250);
  EstimateSplit(grid, SplitKind::Batting, 2);  // a share of 0.26 would leave 296
  // Where a save refuses the split, an estimate caps it: the second line stops at 255 and the
  // first takes the remaining 400 - 255 = 145.
  EXPECT_EQ(p.Batting(2, 1).HBP, 145);
  EXPECT_EQ(p.Batting(2, 2).HBP, 255);
}

TEST(SplitCaptionTest, ByKindAndHand) {
  EXPECT_EQ(SplitCaption(SplitKind::Batting, 1), "Batting Versus Left Handers");
  EXPECT_EQ(SplitCaption(SplitKind::Pitching, 2), "Pitching Versus Right Handers");
}

}  // namespace
}  // namespace zephra::teams
