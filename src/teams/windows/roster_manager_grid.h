#pragma once

#include <QTableWidget>
#include <functional>
#include <vector>

#include "teams/manager_settings/cell_grid.h"
#include "teams/manager_settings/grid_cells.h"

namespace zephra::teams {

// One grid of the manager pages: shows a painted CellGrid, keeps its
// columns at fixed parts of its width and reports the cell a mouse button
// went down on.
class RosterManagerGrid : public QTableWidget {
 public:
  RosterManagerGrid(const char* name, std::vector<double> columnParts, QWidget* parent);

  void ShowCells(const CellGrid& cells);
  // Row 0 holds headings and is drawn in the header colours.
  void SetHeadingRow(bool heading) { headingRow_ = heading; }

  std::function<void(int row, int column, MouseButton button)> Pressed;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyColumnParts();

  std::vector<double> columnParts_;
  bool headingRow_ = true;
};

}  // namespace zephra::teams
