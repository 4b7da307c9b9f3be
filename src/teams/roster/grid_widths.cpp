/*
 * Scales a designed width by the grid font's digit width: 900 twips at 7-pixel digits give 70
 * pixels, plus the margin.
 */
#include "teams/roster/grid_widths.h"

#include <cmath>

namespace zephra::teams {

int GridColumnPixels(int twips, double digitPixels, int extraMarginPixels) {
  if (twips <= 0) return twips;
  return static_cast<int>(std::nearbyint(twips * digitPixels / kDesignDigitTwips)) + extraMarginPixels;
}

}  // namespace zephra::teams
