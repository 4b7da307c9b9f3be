#pragma once

#include <QAbstractTableModel>

#include "reports/leaders_by_date/leaders_by_date.h"

namespace zephra::reports {

// A leaders-by-date grid: row 0 of the core's rows is the heading.
class ByDateGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;
  void SetRows(const ByDateGrid& rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  ByDateGrid rows_;
};

}  // namespace zephra::reports
