/*
 * Puts a store grid table on screen through a Qt model that holds only a reference to it, so the
 * table must outlive the view. The model reads cells when the view asks for them and leaves the
 * table's fixed rows out of its row count, using the first of them as the header. After the
 * table's contents change, Show resets the model and then lays out widths and hidden rows; Lay
 * alone is enough when only those two differ.
 */
#include "reports/windows/grid_table_view.h"

#include <QHeaderView>

#include <cmath>

#include "platform/qt/qt_text.h"
#include "platform/twips.h"

namespace zephra::reports {

// Changes no data, since the model holds no copy: the pair makes attached views drop what they
// cached and ask for counts and cells again.
void GridTableModel::Reset() {
  beginResetModel();
  endResetModel();
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a flat table have no children. A table of 10 rows with
  // 1 fixed gives 9.
  return parent.isValid() ? 0 : table_.Rows() - table_.FixedRows();
}

int GridTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.Cols(); }

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) {
    // A general column sits as the view has it; a set one as it was set.
    switch (table_.ColAlignment(index.column())) {
      case store::ColumnAlignment::Left: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
      case store::ColumnAlignment::Centre: return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
      case store::ColumnAlignment::Right: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      case store::ColumnAlignment::General: return {};
    }
  }
  if (fixedColumn_ && index.column() == 0) {
    if (role == Qt::BackgroundRole) return fixedColumn_->first;
    if (role == Qt::ForegroundRole) return fixedColumn_->second;
  }
  if (role != Qt::DisplayRole) return {};
  // With one fixed row, view row 0 reads table row 1.
  return platform::ToQString(table_.Cell(index.row() + table_.FixedRows(), index.column()));
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  // Leaving out the selectable flag keeps this cell out of a row selection, so its own colours
  // stay visible.
  if (index.isValid() && fixedColumn_ && index.column() == 0) return Qt::ItemIsEnabled;
  return QAbstractTableModel::flags(index);
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // A table without fixed rows has no heading row to read, so its headers get no text from here.
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || table_.FixedRows() < 1) return {};
  if (section < 0 || section >= table_.Cols()) return {};
  return platform::ToQString(table_.Cell(0, section));
}

GridTableView::GridTableView(const store::GridTable& table, const QString& name, QWidget* parent)
    : QTableView(parent), table_(table), model_(new GridTableModel(table, this)) {
  setObjectName(name);
  setModel(model_);
  verticalHeader()->hide();
  // The style's minimum section width would otherwise widen the narrowest columns.
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Fixed cells white on black.
  horizontalHeader()->setStyleSheet("QHeaderView::section { background-color: black; color: white; }");
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setWordWrap(false);
  // The grids' small print, so the narrow columns hold their figures; the
  // canvas scales it with the window.
  QFont small = font();
  small.setPointSizeF(7.5);
  setFont(small);
  horizontalHeader()->setFont(small);
  setTextElideMode(Qt::ElideNone);
  setStyleSheet("QTableView::item { padding: 0px; }");
  verticalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setDefaultSectionSize(QFontMetrics(small).height() + 2);
}

void GridTableView::Show(double scale) {
  // The reset comes first so that Lay works on sections matching the table's present row and
  // column counts.
  model_->Reset();
  Lay(scale);
}

void GridTableView::Lay(double scale) {
  for (int col = 0; col < table_.Cols(); ++col) {
    setColumnWidth(col, static_cast<int>(std::lround(table_.ColWidth(col) * scale / platform::kTwipsPerPixel)));
  }
  for (int row = table_.FixedRows(); row < table_.Rows(); ++row) {
    // Set both ways, so a row that is no longer hidden in the table comes back.
    setRowHidden(row - table_.FixedRows(), table_.RowHidden(row));
  }
}

}  // namespace zephra::reports
