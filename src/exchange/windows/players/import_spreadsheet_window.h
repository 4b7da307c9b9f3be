#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace zephra::platform {
class FolderFileList;
}

namespace zephra::exchange {

// "Import Player Spreadsheet": the column list to make a blank sheet from,
// and the league folder's sheets, one double-clicked to import it.
class BbImportPlayerSpreadsheet : public QDialog {
 public:
  explicit BbImportPlayerSpreadsheet(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FillGrid();
  // The columns take their shares of the grid's width.
  void FitColumns();
  void GridClick(int row, int column);
  void MarkAll(bool marked);
  void CreateBlank();
  void Import(const QString& name);

  QTableWidget* grid_ = nullptr;
  QLineEdit* name_ = nullptr;
  QRadioButton* replay_ = nullptr;
  QComboBox* hiddenList_ = nullptr;
  platform::FolderFileList* files_ = nullptr;
};

}  // namespace zephra::exchange
