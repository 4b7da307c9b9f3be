#pragma once

#include <QAbstractTableModel>

namespace zephra::teams {

// The free-agent list of the draft window over the core's grid: row 0 of
// the grid gives the headers, every other row a player.
class PoolTableModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // The grid changed: every view reads it again.
  void Reload();
};

}  // namespace zephra::teams
