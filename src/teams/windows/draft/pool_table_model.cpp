/*
 * Presents the shared pool grid to Qt's table views without keeping a copy. Every query reads
 * PoolList().Grid afresh, so after the grid changes Reload must run for the views to ask again.
 */
#include "teams/windows/draft/pool_table_model.h"

#include "platform/qt/qt_text.h"
#include "teams/draft/pool/pool_list.h"

namespace zephra::teams {

namespace {

const PoolGrid& Grid() { return PoolList().Grid; }

}  // namespace

int PoolTableModel::rowCount(const QModelIndex& parent) const {
  // A table has no child rows, hence 0 for a valid parent. The header row is not counted: a grid
  // of 31 rows gives 30.
  if (parent.isValid() || Grid().Rows.empty()) return 0;
  return static_cast<int>(Grid().Rows.size()) - 1;
}

int PoolTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(Grid().Widths.size());
}

QVariant PoolTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() + 1 >= static_cast<int>(Grid().Rows.size())) return {};
  const auto& row = Grid().Rows[static_cast<std::size_t>(index.row()) + 1];
  // The column count comes from Widths, so a row may hold fewer cells than there are columns; the
  // missing ones stay blank.
  if (index.column() >= static_cast<int>(row.size())) return {};
  if (role == Qt::DisplayRole) return platform::ToQString(row[static_cast<std::size_t>(index.column())]);
  if (role == Qt::TextAlignmentRole) {
    // The first two columns align left, the rest right.
    return index.column() <= 1 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

QVariant PoolTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || Grid().Rows.empty()) return {};
  const auto& headers = Grid().Rows[0];
  if (section < 0 || section >= static_cast<int>(headers.size())) return {};
  return platform::ToQString(headers[static_cast<std::size_t>(section)]);
}

void PoolTableModel::Reload() {
  beginResetModel();
  endResetModel();
}

}  // namespace zephra::teams
