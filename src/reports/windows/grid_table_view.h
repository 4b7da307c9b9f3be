#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>

#include <optional>
#include <utility>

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
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // Column 0 as a fixed column: `back` behind `fore` text, never selected
  // with its row.
  void PaintFixedColumn(const QColor& back, const QColor& fore) { fixedColumn_ = std::pair(back, fore); }

 private:
  const store::GridTable& table_;
  std::optional<std::pair<QColor, QColor>> fixedColumn_;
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
