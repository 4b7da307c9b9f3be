/*
 * Serves the list of games to a Qt table view from a vector of rows that SetRows replaces whole.
 * Only marks change in place: SetMarkText writes one cell, while ShowChosen works out every mark
 * from the export marks kept outside the model. Each change is signalled to the views.
 */
#include "exchange/windows/games/export_games_model.h"

#include "platform/qt/qt_text.h"

namespace zephra::exchange {

void ExportGamesModel::SetRows(std::vector<files::ExportRow> rows) {
  // The swap must stay between the two reset calls, so that views drop the indexes and row count
  // they hold for the old rows.
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int ExportGamesModel::GameOfRow(int row) const {
  // A row outside the list gives game 0 instead of an out-of-range read.
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)].Game : 0;
}

void ExportGamesModel::SetMarkText(int row, const char* text) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  rows_[static_cast<std::size_t>(row)].Mark = text;
  emit dataChanged(index(row, 1), index(row, 1));
}

void ExportGamesModel::ShowChosen() {
  // Every row is rewritten, so a game with any mark other than the chosen one shows an empty cell,
  // whatever text SetRows or SetMarkText had put there.
  for (files::ExportRow& row : rows_) row.Mark = files::ExportMark(row.Game) == files::kChosen ? "Yes" : "";
  // With no rows the last index would be row -1, so nothing is signalled.
  if (!rows_.empty()) emit dataChanged(index(0, 1), index(static_cast<int>(rows_.size()) - 1, 1));
}

int ExportGamesModel::rowCount(const QModelIndex& parent) const {
  // Qt also asks for the children of a cell; a table has none, so a valid parent gets 0.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ExportGamesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 5; }

QVariant ExportGamesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  const files::ExportRow& row = rows_[static_cast<std::size_t>(index.row())];
  if (role == Qt::TextAlignmentRole) {
    return look_.Left[static_cast<std::size_t>(index.column())] ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                                : QVariant(Qt::AlignCenter);
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case 0:
      return row.Game;
    case 1:
      return platform::ToQString(row.Mark);
    case 2:
      return platform::ToQString(row.Score);
    case 3:
      return platform::ToQString(row.Date);
    default:
      return platform::ToQString(row.Played);
  }
}

QVariant ExportGamesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 5) return {};
  return QString(look_.Headers[static_cast<std::size_t>(section)]);
}

}  // namespace zephra::exchange
