/*
 * Exercises the text grid: sorting, growing and shrinking, and the bounds of cells, rows and
 * columns. Headings sit in fixed rows that no sort moves, and data rows follow them. The sorting
 * cases tag each row with its original number in a second column and read those numbers back,
 * which shows both the new order and whether whole rows moved together.
 */
#include <gtest/gtest.h>

#include "store/basics/grid_table.h"

namespace zephra::store {
namespace {

// Column 1 numbers the data rows from 1 as they are added, so after a sort it tells where each row
// came from.
GridTable OneColumn(std::initializer_list<const char*> cells) {
  GridTable table({"KEY", "ROW"});
  int row = 0;
  for (const char* cell : cells) {
    const int r = table.AddRow();
    table.Cell(r, 0) = cell;
    table.Cell(r, 1) = std::to_string(++row);
  }
  return table;
}

// Starts below the heading row. The joined digits are unambiguous only up to nine rows.
std::string Order(const GridTable& table) {
  std::string order;
  for (int r = 1; r < table.Rows(); ++r) order += table.Cell(r, 1);
  return order;
}

TEST(GridTableTest, SortsNumericTextsByValueAndKeepsTheOrderOfTies) {
  struct Case {
    std::initializer_list<const char*> cells;
    bool descending;
    std::string order;
  };
  // In the first case 100, 10 and 9 came from rows 2, 3 and 1, hence "231". A descending sort
  // isn't an ascending one reversed, since that would turn the ties in "2413" round.
  const Case cases[] = {
      // By value, not by text: "9" is below "10" and "100".
      {{"9", "100", "10"}, true, "231"},
      {{"9", "100", "10"}, false, "132"},
      // Equal keys keep their rows in order, either way.
      {{"5", "7", "5", "7"}, true, "2413"},
      {{"5", "7", "5", "7"}, false, "1324"},
      // Decimal keys of the rate columns.
      {{"999259275.259259", "999999999", "999259275.3"}, true, "231"},
      {{" .3000", "1.0000", " .2500"}, true, "213"},
      // Texts compare as text.
      {{"Smith,Al", "Baker,Bo"}, false, "21"},
  };
  for (const Case& c : cases) {
    GridTable table = OneColumn(c.cells);
    if (c.descending) {
      table.SortDescending(0);
    } else {
      table.SortAscending(0);
    }
    EXPECT_EQ(Order(table), c.order) << *c.cells.begin();
    EXPECT_EQ(table.Cell(0, 0), "KEY");
  }
}

TEST(GridTableTest, HoldsMoreRowsThanTheOldGridAndRefusesCellsOutsideIt) {
  GridTable table({"KEY"});
  for (int i = 0; i < 9000; ++i) table.Cell(table.AddRow(), 0) = std::to_string(i);
  table.SortDescending(0);
  EXPECT_EQ(table.Rows(), 9001);
  EXPECT_EQ(table.Cell(1, 0), "8999");
  // The heading makes 9001 rows, so 9000 is the last valid index.
  EXPECT_THROW(table.Cell(9001, 0), std::out_of_range);
  EXPECT_THROW(table.Cell(1, 1), std::out_of_range);
  // Clearing drops the data rows but keeps the heading.
  table.ClearData();
  EXPECT_EQ(table.Rows(), 1);
}

TEST(GridTableTest, KeyTextWritesWholeNumbersPlainAndFractionsToFifteenDigits) {
  EXPECT_EQ(KeyText(3000017), "3000017");
  // 20 / 270 x 10000000 is 740740.740741; taken from 999999999 with 17 added, it leaves nine
  // digits before the point and six after, fifteen in all.
  EXPECT_EQ(KeyText(999999999.0 - 20.0 / 270 * 10000000 + 17), "999259275.259259");
  EXPECT_EQ(KeyText(0), "0");
  EXPECT_TRUE(IsNumericText(" .2500"));
  EXPECT_TRUE(IsNumericText("-3"));
  EXPECT_FALSE(IsNumericText("1.2.3"));
  EXPECT_FALSE(IsNumericText(""));
  EXPECT_FALSE(IsNumericText("NYA"));
}

TEST(GridTableTest, SortsBelowTheFixedRowsAndMovesEachRowWithItsHeight) {
  // Two fixed rows; a hidden row (height 0) stays hidden wherever it goes.
  GridTable table(5, 2, 2);
  const char* keys[] = {"B", "10", "9"};
  for (int r = 2; r < 5; ++r) {
    table.Cell(r, 0) = keys[r - 2];
    table.Cell(r, 1) = std::to_string(r);
  }
  table.Cell(1, 0) = "ZZ";
  // Row 2 holds "B", which sorts last, so the zero height must turn up at row 4 and row 2 must get
  // a normal height.
  table.SetRowHeight(2, 0);
  table.SortAscending(0);
  // Numbers before text ("9" < "10" by value; "B" as text after both).
  EXPECT_EQ(table.Cell(1, 0), "ZZ");
  EXPECT_EQ(table.Cell(2, 1), "4");
  EXPECT_EQ(table.Cell(3, 1), "3");
  EXPECT_EQ(table.Cell(4, 1), "2");
  EXPECT_TRUE(table.RowHidden(4));
  EXPECT_FALSE(table.RowHidden(2));
  EXPECT_EQ(table.RowHeight(2), kGridRowHeight);
}

TEST(GridTableTest, KeepsWidthsAndRowsWhenItGrowsAndShrinks) {
  GridTable table(1, 2, 1);
  table.SetColWidth(1, 1500);
  table.SetCols(3);
  EXPECT_EQ(table.ColWidth(0), kGridColWidth);
  EXPECT_EQ(table.ColWidth(1), 1500);
  EXPECT_EQ(table.ColWidth(2), kGridColWidth);
  table.Cell(table.AddRow(), 2) = "x";
  EXPECT_EQ(table.Rows(), 2);
  EXPECT_EQ(table.Cell(1, 2), "x");
  // Asking for no rows leaves the one fixed row and drops the data row.
  table.SetRows(0);  // never fewer than the fixed rows
  EXPECT_EQ(table.Rows(), 1);
  table.SetRows(3);
  EXPECT_EQ(table.Cell(2, 2), "");
  EXPECT_THROW(table.ColWidth(3), std::out_of_range);
  EXPECT_THROW(table.RowHeight(3), std::out_of_range);
}

// A column's alignment stays with it as columns are added, and new ones are
// the grid's own.
TEST(GridTableTest, ColumnsKeepTheirAlignmentAsTheGridWidens) {
  GridTable grid(1, 4, 1);
  EXPECT_EQ(grid.ColAlignment(3), ColumnAlignment::General);
  grid.SetColAlignment(3, ColumnAlignment::Left);
  grid.SetCols(6);
  EXPECT_EQ(grid.ColAlignment(3), ColumnAlignment::Left);
  EXPECT_EQ(grid.ColAlignment(5), ColumnAlignment::General);
  // Six columns end at index 5, so setting column 6 must throw and not widen the grid.
  EXPECT_THROW(grid.SetColAlignment(6, ColumnAlignment::Right), std::out_of_range);
}

}  // namespace
}  // namespace zephra::store
