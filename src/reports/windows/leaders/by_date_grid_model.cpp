/*
 * Serves a grid of text whose first row is the heading, so view row r is stored row r + 1 and the
 * heading's length sets the column count. SetRows takes its own copy inside a model reset, which
 * keeps views from mixing old counts with new cells.
 */
#include "reports/windows/leaders/by_date_grid_model.h"

#include "platform/qt/qt_text.h"

namespace zephra::reports {

void ByDateGridModel::SetRows(const ByDateGrid& rows) {
  beginResetModel();
  rows_ = rows;
  endResetModel();
}

int ByDateGridModel::rowCount(const QModelIndex& parent) const {
  // Three stored rows give 2; without the empty test, no rows would give -1.
  return parent.isValid() || rows_.empty() ? 0 : static_cast<int>(rows_.size()) - 1;
}

int ByDateGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || rows_.empty() ? 0 : static_cast<int>(rows_.front().size());
}

QVariant ByDateGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row() + 1);
  const auto col = static_cast<std::size_t>(index.column());
  // A row may be shorter than the heading; its missing cells then show blank.
  if (row >= rows_.size() || col >= rows_[row].size()) return {};
  // The first two columns align left, the rest right.
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(col < 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  return platform::ToQString(rows_[row][col]);
}

QVariant ByDateGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || rows_.empty() || section < 0 ||
      section >= static_cast<int>(rows_.front().size())) {
    return {};
  }
  return platform::ToQString(rows_.front()[static_cast<std::size_t>(section)]);
}

}  // namespace zephra::reports
