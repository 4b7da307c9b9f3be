/*
 * Hands a left double-click to the `DoubleClicked` callback as row and column, both -1 outside the
 * cells.
 */
#include "teams/windows/roster_lineups/roster_daily_start_grid.h"

#include <QMouseEvent>

namespace zephra::teams {

// The column shares add up to 1, so the four columns fill the width.
DailyStartGrid::DailyStartGrid(QWidget* parent)
    : RosterManagerGrid("DailyStartGrid", {0.16, 0.345, 0.15, 0.345}, parent) {}

void DailyStartGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && DoubleClicked) DoubleClicked(index.row(), index.column());
  event->accept();
}

}  // namespace zephra::teams
