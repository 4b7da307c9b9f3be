#pragma once

#include <QColor>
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
  // From the next ShowCells: the grid is never narrower than its texts
  // need at its column parts nor lower than its rows, so no heading or
  // name is cut.
  void KeepTextWhole() { keepTextWhole_ = keepRowsWhole_ = true; }
  // From the next ShowCells: the grid is never lower than its rows.
  void KeepRowsWhole() { keepRowsWhole_ = true; }
  // From the next ShowCells: the fixed cells (column 0 and the heading row)
  // in the team's text and background colours; with `wholeGrid` the other
  // cells take the team's colours as well.
  void SetTeamColors(int team, bool wholeGrid = false);

  std::function<void(int row, int column, MouseButton button)> Pressed;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyColumnParts();
  int WholeTextWidth() const;

  std::vector<double> columnParts_;
  bool headingRow_ = true;
  bool keepTextWhole_ = false;
  bool keepRowsWhole_ = false;
  QColor fixedFore_;
  QColor fixedBack_;
  QColor cellBack_;
};

}  // namespace zephra::teams
