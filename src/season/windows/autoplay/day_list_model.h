#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "season/schedule_screen/day_tiles.h"

namespace zephra::season {

// The day list behind the scheduled-games tiles: row 0 the header, row r
// the game of tile r - 1.
class DayListModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetRows(std::vector<DayListCells> rows);
  const std::vector<DayListCells>& Rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<DayListCells> rows_;
};

}  // namespace zephra::season
