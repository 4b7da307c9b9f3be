#pragma once

#include <QDialog>

class QLabel;
class QTableView;

namespace zephra::platform {
class DriveFolderList;
}

namespace zephra::exchange {

class ImportGamesModel;

// The Import Games window: the game export files of a folder, marked for
// import in the grid, and "Begin Import". Closing hides it; each activation
// lists the league folder again with no file marked.
class BBIMPORTGAMES : public QDialog {
 public:
  explicit BBIMPORTGAMES(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Activate();
  // `BBIMPORTGAMES.DisplayImportGrid`: the folder's files, no mark.
  void DisplayImportGrid();
  void FitColumns();
  void ImportGridClick(const QModelIndex& index);
  void BeginImport();
  void Shortcut(int index);

  QTableView* grid_ = nullptr;
  ImportGamesModel* model_ = nullptr;
  QLabel* pleaseWait_ = nullptr;
  platform::DriveFolderList* folders_ = nullptr;
};

}  // namespace zephra::exchange
