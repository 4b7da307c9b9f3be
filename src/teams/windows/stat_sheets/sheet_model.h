#pragma once

#include <QAbstractTableModel>

#include "teams/stat_sheets/sheet_grid.h"

// A statistics sheet's cells as its table view shows them: the grid's
// headings in the header, its rows below.
namespace zephra::teams {

class SheetModel : public QAbstractTableModel {
 public:
  explicit SheetModel(SheetGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

  // The grid was filled anew.
  void Reload();
  // One cell's text changed.
  void CellChanged(int row, int column);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  SheetGrid& grid_;
};

}  // namespace zephra::teams
