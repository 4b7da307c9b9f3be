/*
 * Shows a grid of text cells whose columns keep fixed shares of the width, and reports presses
 * through the `Pressed` callback. `SetTeamColors` only stores colours and `ShowCells` applies them
 * while making the items, so set the colours first. `ShowCells` replaces the items, then
 * `ApplyColumnParts` turns the shares into pixels, as it does again at each resize.
 */
#include "teams/windows/roster_manager/roster_manager_grid.h"

#include <QFont>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_text.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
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
      // Column 0, and row 0 when there is a heading row, are drawn as headers though they are
      // ordinary cells and scroll with the rest.
      const bool fixed = column == 0 || (headingRow_ && row == 0);
      if (fixed) {
        // Until a team's colours are set `fixedBack_` is invalid and the palette's button colour
        // stands in.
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
  if (keepTextWhole_) setMinimumWidth(WholeTextWidth());
  // The hidden header still knows the total height of the rows; the frame adds its width at top
  // and bottom.
  if (keepRowsWhole_) setMinimumHeight(verticalHeader()->length() + 2 * frameWidth());
  ApplyColumnParts();
}

// Finds the least width at which each column's share holds its longest text. The largest demand
// counts, not the sum: 100 pixels of text with 10 of padding in a 0.25 column ask for 440.
int RosterManagerGrid::WholeTextWidth() const {
  // The item's own margins on both sides, with a little room to spare.
  const int padding = fontMetrics().horizontalAdvance(QStringLiteral("  ")) + 2;
  int width = 0;
  for (int column = 0; column < columnCount() && column < static_cast<int>(columnParts_.size()); ++column) {
    int text = 0;
    for (int row = 0; row < rowCount(); ++row) {
      if (const QTableWidgetItem* cell = item(row, column)) {
        text = std::max(text, QFontMetrics(cell->font()).horizontalAdvance(cell->text()));
      }
    }
    if (text > 0) width = std::max(width, static_cast<int>(std::ceil((text + padding) / columnParts_[column])));
  }
  // A grid lower than its rows shows a scroll bar, which takes from the columns.
  return width + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

void RosterManagerGrid::SetTeamColors(int team, bool wholeGrid) {
  // A number that is no team leaves the earlier colours in place.
  if (!store::IsTeamNumber(team)) return;
  const store::TeamRecord& record = store::Teams(team);
  fixedFore_ = ColorFromBgr(record.HomeForeColor);
  fixedBack_ = ColorFromBgr(record.HomeBackColor);
  cellBack_ = wholeGrid ? fixedBack_ : QColor();
}

void RosterManagerGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid() && Pressed) {
    // Any button but the right one is reported as left.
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
  for (std::size_t c = 0; c < columnParts_.size() && static_cast<int>(c) < columnCount(); ++c) {
    // Pixels are cut down, not rounded, so shares adding to 1 do not overrun the viewport: 301
    // wide with 0.16, 0.345, 0.15 and 0.345 gives 48, 103, 45 and 103, with two pixels spare.
    setColumnWidth(static_cast<int>(c), static_cast<int>(width * columnParts_[c]));
  }
}

}  // namespace zephra::teams
