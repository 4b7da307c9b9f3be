/*
 * Works out where the category grids stand in a panel, in twips, with the fielding places derived
 * from the general ones.
 */
#include "reports/windows/leaders/leader_board_layout.h"

#include <algorithm>

namespace zephra::reports {

GridPlace CategoryGridPlace(int k) {
  constexpr double pw = kPanelWidth;
  constexpr double gw = kCategoryGridWidth;
  constexpr double columnLefts[6] = {pw - 2 * 1.045 * gw - kPhotoWidth, pw - 1.045 * gw, 90 + kPhotoWidth,
                                     0.48 * pw - gw,                      0.735 * pw - gw, pw - 1.045 * gw};
  constexpr double step = kCategoryGridHeight + (kPanelHeight - 6 * kCategoryGridHeight) / 8.2;
  // Valid for k from 0 to 35: k = 13 gives column 2, row 1, whose top is 90 + 1660.5.
  return {columnLefts[k / 6], 90 + (k % 6) * step};
}

GridPlace FieldingGridPlace(int k) {
  constexpr int kPassedBalls = 9;
  constexpr int kHomeRunsRobbed = 11;
  // The right-hand column keeps inside the panel.
  constexpr double kRightmost = kPanelWidth - kCategoryGridWidth - 90;
  // k = 11 takes the place of 9, left 10210; with 200 added it is held back to 10210.
  const GridPlace place = CategoryGridPlace(k == kHomeRunsRobbed ? kPassedBalls : k);
  return {std::min(place.Left + 200, kRightmost), place.Top};
}

}  // namespace zephra::reports
