#pragma once

#include <QAbstractTableModel>
#include <QFont>

// The roster grid's rows as the roster screen's state holds them; the
// headings are the header's texts, column 0 the hidden roster slot.
namespace zephra::teams {

class RosterGridModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The state's grid has been rebuilt: rows and columns are read anew.
  void Reload();
  // Rows `first`..`last` (from 0) changed their texts.
  void RowsChanged(int first, int last);

  // The roster slot of a row (from 0), 0 outside the listed rows.
  int SlotAt(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

}  // namespace zephra::teams
