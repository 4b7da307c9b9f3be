#pragma once

#include <QAbstractTableModel>
#include <filesystem>
#include <vector>

#include "exchange/files/import/export_file_list.h"

// The rows of the Import Games grid: column 0 the import mark ("Yes"), 1
// the export file's name, 2 its game count.
namespace zephra::exchange {

class ImportGamesModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The folder's export files, every mark cleared.
  void SetRows(std::vector<files::ExportFileRow> rows);
  // A click on a row's mark: marked becomes unmarked and the other way.
  void ToggleMark(int row);
  bool Marked(int row) const;
  // The marked files in row order, in `folder`.
  std::vector<std::filesystem::path> MarkedFiles(const std::filesystem::path& folder) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<files::ExportFileRow> rows_;
  std::vector<int> marks_;  // `ImportMarks`: 1 marked for import
};

}  // namespace zephra::exchange
