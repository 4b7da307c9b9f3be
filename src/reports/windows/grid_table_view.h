#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include "store/basics/grid_table.h"

// A store grid table shown in a table view: its first row is the heading,
// the rows below it the view's rows; widths in twips follow the window's
// scale, and a row of height 0 is hidden.
namespace zephra::reports {

class GridTableModel : public QAbstractTableModel {
 public:
  GridTableModel(const store::GridTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}
  // The table changed as a whole.
  void Reset();
  // The first `count` columns are fixed cells, drawn like the heading and
  // never selected with their row.
  void SetFixedColumns(int count) { fixedColumns_ = count; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const store::GridTable& table_;
  int fixedColumns_ = 0;
};

class GridTableView : public QTableView {
 public:
  GridTableView(const store::GridTable& table, const QString& name, QWidget* parent);
  GridTableModel* Model() const { return model_; }
  // Refills the view from its table; `scale` is pixels per design pixel.
  void Show(double scale);
  // Widths and hidden rows only, after a sort or a resize.
  void Lay(double scale);

 private:
  const store::GridTable& table_;
  GridTableModel* model_;
};

}  // namespace zephra::reports
