/*
 * Serves a SheetGrid, held by reference and owned elsewhere, to a Qt table view. The grid's rows
 * count from 1 and Qt's from 0, so each crossing shifts the row by one, while columns match as
 * they are.
 */
#include "teams/windows/stat_sheets/sheet_model.h"

#include "platform/qt/qt_text.h"

namespace zephra::teams {

void SheetModel::Reload() {
  beginResetModel();
  endResetModel();
}

void SheetModel::CellChanged(int row, int column) {
  const QModelIndex cell = index(row - 1, column);
  emit dataChanged(cell, cell, {Qt::DisplayRole});
}

int SheetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.Rows(); }

int SheetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.Columns(); }

QVariant SheetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Index row 0 reads grid row 1; CellChanged shifts the other way.
  if (role == Qt::DisplayRole) return platform::ToQString(grid_.At(index.row() + 1, index.column()));
  if (role == Qt::TextAlignmentRole) {
    // The grid's first TextColumns columns align left, the rest right.
    return QVariant::fromValue(Qt::AlignVCenter | (index.column() < grid_.TextColumns ? Qt::AlignLeft : Qt::AlignRight));
  }
  return {};
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= grid_.Columns()) return {};
  return platform::ToQString(grid_.Headings[static_cast<std::size_t>(section)]);
}

}  // namespace zephra::teams
