#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

namespace zephra::reports {

// A leader grid's one text column: its heading (the grid's row 0) and its
// rows, as the core wrote them.
class LeaderGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;
  // Row 0 is the heading.
  void SetRows(const std::vector<std::string>& rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QString heading_;
  std::vector<QString> rows_;
};

}  // namespace zephra::reports
