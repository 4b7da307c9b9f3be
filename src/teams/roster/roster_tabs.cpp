/*
 * Answers by tab number what shape a view's grid has and which kind of view it is, from fixed data
 * without state.
 */
#include "teams/roster/roster_tabs.h"

namespace zephra::teams {

// A tab outside 0..18 gets the struct's defaults: 5 columns, widths 710 and 1560.
RosterViewShape ViewShape(int tab) {
  static constexpr std::array<RosterViewShape, 19> kShapes{{
      {27, 650, 1450}, {24, 650, 1450}, {16, 710, 1560}, {10, 710, 1560}, {23, 600, 1400},
      {22, 600, 1400}, {11, 710, 1560}, {22, 600, 1200}, {19, 600, 1200}, {11, 710, 1560},
      {5, 710, 1560},  {5, 710, 1560},  {20, 650, 1350}, {16, 650, 1350}, {21, 0, 1800},
      {22, 0, 1800},   {5, 710, 1560},  {5, 710, 1560},  {5, 710, 1560},
  }};
  if (tab < 0 || tab >= static_cast<int>(kShapes.size())) return {};
  return kShapes[static_cast<std::size_t>(tab)];
}

bool ShowsRosterGrid(int tab) { return tab >= 0 && tab <= 15 && tab != kManagerTab; }

bool MayShowPhotoStrip(int tab) { return tab >= 0 && tab <= 5; }

// Tab 14 is not counted here, while tab 6 is; IsBattingViewTab does the reverse.
bool IsBattingView(int tab) { return tab == 0 || tab == 2 || tab == 4 || tab == 6 || tab == 12; }

bool IsPitchingView(int tab) { return tab == 1 || tab == 3 || tab == 5 || tab == 7 || tab == 13; }

}  // namespace zephra::teams
