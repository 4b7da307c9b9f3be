#pragma once

#include <functional>

#include "teams/windows/roster_manager/roster_manager_grid.h"

namespace zephra::teams {

// `DailyStartGrid`: the manager grid that also reports a double-click.
class DailyStartGrid : public RosterManagerGrid {
 public:
  explicit DailyStartGrid(QWidget* parent);

  std::function<void(int row, int column)> DoubleClicked;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace zephra::teams
