/*
 * Presents the grid in `RosterScreen()` to a Qt view without keeping a copy. Each call reads the
 * state as it is at that moment, so code that changes the grid must then call `Reload` or
 * `RowsChanged`, or the view goes on showing old cells and counts.
 */
#include "teams/windows/roster_grid_model.h"

#include "platform/qt/qt_text.h"
#include "teams/roster/grid_sort.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

// Nothing stands between begin and end because the state has already changed. A reset makes views
// drop their selection and current cell.
void RosterGridModel::Reload() {
  beginResetModel();
  endResetModel();
}

void RosterGridModel::RowsChanged(int first, int last) {
  // An empty grid has no valid index to report. Otherwise `first` and `last` must be listed rows.
  if (rowCount() == 0) return;
  emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

// The slot is read from the text in column 0: "12" gives 12, while a blank, a word or "101" gives
// 0.
int RosterGridModel::SlotAt(int row) const {
  const auto& rows = RosterScreen().Grid.Rows;
  if (row < 0 || row >= static_cast<int>(rows.size()) || rows[static_cast<std::size_t>(row)].empty()) return 0;
  const int slot = std::atoi(rows[static_cast<std::size_t>(row)][0].c_str());
  return slot >= 1 && slot <= 100 ? slot : 0;
}

// A valid parent means a cell, and cells in a flat table have no children.
int RosterGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(RosterScreen().Grid.Rows.size());
}

int RosterGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(RosterScreen().Grid.Headings.size());
}

QVariant RosterGridModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::TextAlignmentRole && index.isValid()) {
    const auto& left = RosterScreen().Grid.LeftAligned;
    const auto column = static_cast<std::size_t>(index.column());
    // A column beyond the end of `LeftAligned` counts as not flagged and is aligned by its text.
    if (column < left.size() && left[column]) return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    // Elsewhere numbers stand right and texts left.
    const auto& rows = RosterScreen().Grid.Rows;
    const auto row = static_cast<std::size_t>(index.row());
    const bool number = row < rows.size() && column < rows[row].size() && IsNumberText(rows[row][column]);
    return QVariant(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
  }
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const auto& rows = RosterScreen().Grid.Rows;
  if (index.row() >= static_cast<int>(rows.size())) return {};
  const auto& row = rows[static_cast<std::size_t>(index.row())];
  // A row may hold fewer texts than there are headings; the cells past its end stay blank.
  if (index.column() >= static_cast<int>(row.size())) return {};
  return platform::ToQString(row[static_cast<std::size_t>(index.column())]);
}

QVariant RosterGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  const auto& headings = RosterScreen().Grid.Headings;
  if (section < 0 || section >= static_cast<int>(headings.size())) return {};
  return platform::ToQString(headings[static_cast<std::size_t>(section)]);
}

}  // namespace zephra::teams
