/*
 * Serves the board's text rows to a grid as a single read-only column, with the first row as its
 * heading.
 */
#include "reports/windows/leaders/leader_grid_model.h"

#include "platform/qt/qt_text.h"

namespace zephra::reports {

void LeaderGridModel::SetRows(const std::vector<std::string>& rows) {
  beginResetModel();
  // Rows {"H", "a", "b"} give heading "H" and two rows; an empty list gives an empty heading and
  // none.
  heading_ = rows.empty() ? QString() : platform::ToQString(rows.front());
  rows_.clear();
  for (std::size_t r = 1; r < rows.size(); ++r) rows_.push_back(platform::ToQString(rows[r]));
  endResetModel();
}

int LeaderGridModel::rowCount(const QModelIndex& parent) const {
  // A flat table: a valid parent is a cell, which has no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LeaderGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1; }

QVariant LeaderGridModel::data(const QModelIndex& index, int role) const {
  // Other roles get an empty value, so the view uses its defaults.
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  return rows_[static_cast<std::size_t>(index.row())];
}

QVariant LeaderGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section != 0) return {};
  return heading_;
}

}  // namespace zephra::reports
