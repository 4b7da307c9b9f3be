/*
 * Fills a table from a painted CellGrid, sets the heading row and first column apart from the
 * body, and divides the viewport width among the columns. SetTeamColors only stores colours;
 * ShowCells reads them while it builds the items, so new colours appear at the next ShowCells.
 * Column widths are worked out again after each fill and each resize.
 */
#include "teams/windows/roster_manager_grid.h"

#include <QFont>
#include <QHeaderView>
#include <QMouseEvent>

#include "platform/qt_text.h"
#include "store/league/league_teams.h"
#include "store/league/team_numbers.h"
#include "teams/windows/roster_colors.h"

namespace zephra::teams {

RosterManagerGrid::RosterManagerGrid(const char* name, std::vector<double> columnParts, QWidget* parent)
    : QTableWidget(parent), columnParts_(std::move(columnParts)) {
  setObjectName(name);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setColumnCount(static_cast<int>(columnParts_.size()));
}

void RosterManagerGrid::ShowCells(const CellGrid& cells) {
  clearContents();
  setRowCount(cells.Rows());
  setColumnCount(cells.Columns());
  for (int row = 0; row < cells.Rows(); ++row) {
    for (int column = 0; column < cells.Columns(); ++column) {
      auto* item = new QTableWidgetItem(platform::ToQString(cells(row, column)));
      // Column 0 is fixed in each row, row 0 only while the heading flag is set. Both share the
      // fixed colours, but only the heading row is bold.
      const bool fixed = column == 0 || (headingRow_ && row == 0);
      if (fixed) {
        item->setBackground(fixedBack_.isValid() ? QBrush(fixedBack_) : palette().button());
        if (fixedFore_.isValid()) item->setForeground(fixedFore_);
        QFont font = item->font();
        font.setBold(headingRow_ && row == 0);
        item->setFont(font);
      } else if (cellBack_.isValid()) {
        // The team's text colour too: default text on a dark team colour is unreadable.
        item->setBackground(cellBack_);
        item->setForeground(fixedFore_);
      }
      setItem(row, column, item);
    }
  }
  ApplyColumnParts();
}

void RosterManagerGrid::SetTeamColors(int team, bool wholeGrid) {
  // A number that is no team leaves the colours of the last valid call in force.
  if (!store::IsTeamNumber(team)) return;
  const store::TeamRecord& record = store::Teams(team);
  fixedFore_ = ColorFromBgr(record.HomeForeColor);
  fixedBack_ = ColorFromBgr(record.HomeBackColor);
  // An invalid QColor tells ShowCells to leave the body cells in the table's default colours.
  cellBack_ = wholeGrid ? fixedBack_ : QColor();
}

void RosterManagerGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // A press outside the cells has no valid index and is not reported. Buttons other than the right
  // one count as left.
  if (index.isValid() && Pressed) {
    Pressed(index.row(), index.column(),
            event->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left);
  }
  event->accept();
}

void RosterManagerGrid::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  ApplyColumnParts();
}

void RosterManagerGrid::ApplyColumnParts() {
  const int width = viewport()->width();
  // Both bounds matter, since ShowCells takes its column count from the cells, not from the parts.
  // Widths round down: a part of 0.5 in 333 pixels gives 166.
  for (std::size_t c = 0; c < columnParts_.size() && static_cast<int>(c) < columnCount(); ++c) {
    setColumnWidth(static_cast<int>(c), static_cast<int>(width * columnParts_[c]));
  }
}

}  // namespace zephra::teams
