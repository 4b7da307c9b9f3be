#include <gtest/gtest.h>

#include "teams/roster/grid_widths.h"

namespace zephra::teams {
namespace {

TEST(RosterGridWidthsTest, ColumnsFollowTheFontsDigitWidth) {
  struct Case {
    int twips;
    double digit;
    int extra;
    int pixels;
  };
  for (const Case& c : {
           Case{360, 6.0, 0, 24},   // the design font: 15 twips a pixel
           Case{360, 7.0, 0, 28},   // a wider font of the same size widens the column
           Case{360, 7.0, 2, 30},   // the cells' larger padding is added
           Case{45, 7.0, 0, 4},     // 3.5: halves to the even pixel
           Case{135, 7.0, 0, 10},   // 10.5
           Case{0, 7.0, 2, 0},      // a hidden column stays hidden
           Case{-1, 7.0, 2, -1},    // a stretched one stays stretched
       }) {
    EXPECT_EQ(GridColumnPixels(c.twips, c.digit, c.extra), c.pixels) << c.twips << " " << c.digit;
  }
}

}  // namespace
}  // namespace zephra::teams
