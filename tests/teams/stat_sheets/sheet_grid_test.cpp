/*
 * Checks the parts the sheets share: reading a number from a cell and choosing the cell Enter
 * moves to. WholeCellInRange gives the rounded number or nullopt, which lets a save tell a refused
 * cell from a zero. The move functions return a position and leave the grid as it is.
 */
#include "teams/stat_sheets/sheet_grid.h"

#include <gtest/gtest.h>

#include "teams/stat_sheets/general_sheet.h"
#include "teams/stat_sheets/sheet_test.h"

namespace zephra::teams {
namespace {

TEST(SheetCellTest, ACellReadsItsLeadingNumberRoundedHalfToEven) {
  struct Case {
    const char* Text;
    int Stored;
  };
  // Reading stops at the first character that does not fit a number, and text without one counts
  // as 0. Halves go to the even neighbour, so 7.5 becomes 8 but 6.5 becomes 6.
  const Case cases[] = {{"12abc", 12}, {"abc", 0}, {"", 0}, {"-", 0}, {" 7", 7}, {"7.5", 8}, {"6.5", 6}};
  for (const Case& c : cases) EXPECT_EQ(WholeCellInRange(c.Text, 0, 99), c.Stored) << c.Text;
}

TEST(SheetCellTest, AValueOutsideTheRangeIsRefused) {
  EXPECT_EQ(WholeCellInRange("100", 0, 99), std::nullopt);
  EXPECT_EQ(WholeCellInRange("-1", 0, 99), std::nullopt);
  EXPECT_EQ(WholeCellInRange("98.6", 0, 99), 99);
  // 99.4 would round to an allowed 99, but the range check comes first and refuses it. 98.6 passes
  // the check and is then rounded to 99.
  EXPECT_EQ(WholeCellInRange("99.4", 0, 99), std::nullopt);  // the number read, before rounding
}

class SheetMovesTest : public SheetTest {};

TEST_F(SheetMovesTest, EnterMovesRightThenToTheFirstEntryColumnOfTheNextRow) {
  Listed(1, "Al", "Able");
  Listed(2, "Bo", "Baker");
  const SheetGrid grid = StartGrid(kSide, slots_, {"", "A", "B", "C"}, {750, 300, 300, 300});
  EXPECT_EQ(NextEntryCell(grid, {1, 1}, 1), (CellPosition{1, 2}));
  EXPECT_EQ(NextEntryCell(grid, {1, 3}, 1), (CellPosition{2, 1}));
  // The last argument is the first entry column, here 2, so Enter at the end of the last row goes
  // back to that column.
  EXPECT_EQ(NextEntryCell(grid, {2, 3}, 2), (CellPosition{2, 2}));  // the last row keeps its row
}

TEST_F(SheetMovesTest, EnterInTheGeneralGridStepsOverHiddenColumnsAndBeepsAtTheEnd) {
  Listed(1, "Al", "Able");
  Listed(2, "Bo", "Baker");
  const SheetGrid grid = GeneralGrid(kSide, slots_);
  // Column 6 is hidden and must never receive the cursor.
  EXPECT_EQ(GeneralNextCell(grid, {1, 5}), (CellPosition{1, 7}));   // "T" to "BR"
  EXPECT_EQ(GeneralNextCell(grid, {1, 0}), (CellPosition{1, 1}));
  EXPECT_EQ(GeneralNextCell(grid, {1, 14}), (CellPosition{2, 0}));  // "Contract Year" to the next first name
  // At the last cell of the last row the position stays put, and the third member, true, asks for
  // the beep.
  EXPECT_EQ(GeneralNextCell(grid, {2, 14}), (CellPosition{2, 14, true}));
}

TEST_F(SheetMovesTest, AGridWithoutListedPlayersHasItsHeadingsOnly) {
  SheetGrid grid = GeneralGrid(kSide, slots_);
  EXPECT_EQ(grid.Rows(), 0);
  EXPECT_EQ(grid.Columns(), 17);
  SaveGeneral(grid);
  EXPECT_EQ(Player(1).FirstName.Raw(), store::PlayerRecord{}.FirstName.Raw());
  // A save that treated the player as listed would read an empty bunt cell as 0 and store 100, so
  // 0 shows the slot was not touched.
  EXPECT_EQ(Player(1).BuntSac, 0);
}

}  // namespace
}  // namespace zephra::teams
