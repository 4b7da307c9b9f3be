#pragma once

#include <QDialog>
#include <vector>

#include "reports/database/layout_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// `BBDATAPREFERENCES`, "Zephra Baseball Report Layout": the names and
// columns of the database's layouts; built-in layouts are shown only.
namespace zephra::reports {

class BBDATAPREFERENCES : public QDialog {
 public:
  explicit BBDATAPREFERENCES(QWidget* parent = nullptr);

  // `Form_Activate` on the database window's layout.
  void FormActivate(int layout);
  // `displayKEYREPORT`.
  void DisplayKeyReport();

  QComboBox* ReportList;
  QLineEdit* ReportText;
  QLabel* MayNotModifyLabel;
  QListWidget* ColumnList;
  QPushButton* DELETECommand2;
  QPushButton* Command1;

 private:
  void ChooseLayout(int index);
  void FillReportList();
  void Rename();

  std::vector<StatisticList> lists_;
  int currentLayout_ = 0;
  int editColumn_ = 0;
  bool filling_ = false;
};

// Opens the editor modally on `layout` (loading it the first time, with
// `opener`, which unloads it).
void ShowBBDATAPREFERENCES(int layout, QWidget* opener);

}  // namespace zephra::reports
