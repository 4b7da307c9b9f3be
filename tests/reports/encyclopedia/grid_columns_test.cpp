#include "reports/encyclopedia/grids/grid_columns.h"

#include <gtest/gtest.h>

namespace zephra::reports {
namespace {

// Widths grow by the font's size over 9 points, whole twips, half to even;
// a smaller font leaves them as they are.
TEST(WidenForFontTest, ColumnsGrowWithAFontAboveNinePoints) {
  struct Case {
    double points;
    int width, expected;
  };
  const Case cases[] = {
      {7.5, 490, 490}, {9, 490, 490}, {13.5, 490, 735}, {12, 450, 600}, {10, 45, 50}, {10, 5, 6}, {10, 25, 28}, {13.5, 11, 16},
  };
  for (const Case& c : cases) {
    store::GridTable grid(1, 2, 1);
    grid.SetColWidth(0, c.width);
    grid.SetColWidth(1, 0);
    WidenForFont(grid, c.points);
    EXPECT_EQ(grid.ColWidth(0), c.expected) << c.width << " at " << c.points;
    EXPECT_EQ(grid.ColWidth(1), 0) << "a hidden column stays hidden";
  }
}

}  // namespace
}  // namespace zephra::reports
