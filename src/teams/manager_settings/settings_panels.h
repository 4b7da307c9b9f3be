#pragma once

#include <array>
#include <string>

#include "teams/manager_settings/cell_grid.h"
#include "teams/manager_settings/roster_words.h"

// The manager pages as painted for the team of a side: the bullpen,
// rotation, spot-starter, depth-chart and pinch-hitter grids, read from the
// role bytes of the team's players.
namespace zephra::teams {

inline constexpr std::array<std::string_view, 9> kDepthListItems = {
    " Catcher",   " First Baseman", " Second Baseman", " Third Baseman",    " Shortstop",
    " Leftfield", " Centerfield",   " Rightfield",     " Designated Hitter"};

struct ManagerPanels {
  CellGrid Misc{6, 5};
  CellGrid Closer{6, 5};
  CellGrid Setup{6, 5};
  CellGrid Pinch{16, 5};
  CellGrid Depth{8, 7};
  CellGrid Rotation{7, 3};
  CellGrid Spot{7, 3};
  std::string OnlyPositionCaption;
  int DepthPosition = 2;
  // The slot ranked first at the shown position against left- (1) and
  // right-handed (2) pitchers; 0 = nobody. Entry 0 unused.
  std::array<int, 3> DepthTopSlots{};
  // The slot of rotation starter 1..7; 0 = none. Entry 0 unused.
  std::array<int, 8> RotationSlots{};
};

// Paints the panels for the side's team, with the depth chart of `DepthList`
// entry depthListIndex (position = index + 2). The earned-run averages use
// the stat set in force; the pinch averages the real season, or the replay
// while real stats are hidden. A pitching-role or pinch-hitter value of a
// team player outside its range is reset to 0 on the way.
ManagerPanels PaintManagerSettings(int side, int depthListIndex, const RosterWords& words);

}  // namespace zephra::teams
