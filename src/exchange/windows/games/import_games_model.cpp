/*
 * Holds the export files listed in the grid and one mark per file in two parallel vectors matched
 * by row index. SetRows replaces both inside a model reset, ToggleMark flips one mark and tells
 * the view, and MarkedFiles turns the marks into paths for the import. Cell texts are built on
 * demand in data.
 */
#include "exchange/windows/games/import_games_model.h"

#include <array>

#include "platform/qt/qt_text.h"

namespace zephra::exchange {

namespace {

constexpr std::array<const char*, 3> kHeaders{"Import?", "                           BBX File Name         ", "Games"};

}  // namespace

void ImportGamesModel::SetRows(std::vector<files::ExportFileRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  // Gives every row a zero mark, so both vectors have the same length; MarkedFiles and data index
  // marks_ by a row of rows_ and rely on this.
  marks_.assign(rows_.size(), 0);
  endResetModel();
}

void ImportGamesModel::ToggleMark(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  int& mark = marks_[static_cast<std::size_t>(row)];
  mark = mark == 1 ? 0 : 1;
  // A toggle changes column 0 alone; without the signal the view could go on showing the old text.
  emit dataChanged(index(row, 0), index(row, 0));
}

bool ImportGamesModel::Marked(int row) const {
  return row >= 0 && row < static_cast<int>(marks_.size()) && marks_[static_cast<std::size_t>(row)] == 1;
}

std::vector<std::filesystem::path> ImportGamesModel::MarkedFiles(const std::filesystem::path& folder) const {
  std::vector<std::filesystem::path> files;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (marks_[row] == 1) files.push_back(folder / rows_[row].FileName);
  }
  return files;
}

int ImportGamesModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent is a cell, and cells have no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ImportGamesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant ImportGamesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  const std::size_t row = static_cast<std::size_t>(index.row());
  if (role == Qt::TextAlignmentRole) {
    return index.column() == 1 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case 0:
      return marks_[row] == 1 ? QString("Yes") : QString();
    case 1:
      return platform::ToQString(files::ExportFileNameCell(rows_[row]));
    default:
      return platform::ToQString(files::ExportFileGamesCell(rows_[row]));
  }
}

QVariant ImportGamesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 3) return {};
  return QString(kHeaders[static_cast<std::size_t>(section)]);
}

}  // namespace zephra::exchange
