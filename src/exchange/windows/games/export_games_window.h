#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace zephra::platform {
class DriveFolderList;
}

namespace zephra::exchange {

class ExportGamesModel;

// The Export Games window: the played games of the league to choose from,
// the export file's name and folder, and "Begin Export". Closing hides it;
// each activation rebuilds the list and clears the marks.
class BBEXPORTGAMES : public QDialog {
 public:
  explicit BBEXPORTGAMES(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Activate();
  void DisplayGames();
  // The columns take their shares of the grid's width.
  void FitColumns();
  void GameGridClick(const QModelIndex& index);
  void SelectAll();
  void SelectNone();
  void SelectRange(bool select);
  void BeginExport();
  void Shortcut(int index);
  void ShowFolder();
  void RemindOfScreenName();
  QComboBox* DateList(const char* name, QWidget* parent);

  QTableView* grid_ = nullptr;
  ExportGamesModel* model_ = nullptr;
  QComboBox* startMonth_ = nullptr;
  QComboBox* startDay_ = nullptr;
  QComboBox* endMonth_ = nullptr;
  QComboBox* endDay_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QLabel* pleaseWait_ = nullptr;
  platform::DriveFolderList* folders_ = nullptr;
  int activations_ = 0;
};

}  // namespace zephra::exchange
