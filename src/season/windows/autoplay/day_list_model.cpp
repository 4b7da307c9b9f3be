/*
 * Feeds a Qt view with ready-made text cells: replacing the rows resets the model, after which the
 * view asks for the counts and cells again.
 */
#include "season/windows/autoplay/day_list_model.h"

#include "platform/qt/qt_text.h"

namespace zephra::season {

void DayListModel::SetRows(std::vector<DayListCells> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int DayListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DayListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kDayListColumns; }

QVariant DayListModel::data(const QModelIndex& index, int role) const {
  // Other roles get an empty value, which leaves fonts, colours and alignment at the view's
  // defaults.
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return platform::ToQString(rows_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
}

}  // namespace zephra::season
