#pragma once

#include <QWidget>

class QCheckBox;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace zephra::teams {

// `BBImportParkLayouts`, "Import Park Layouts": park data from the program
// folder of a previous edition.
class BBImportParkLayouts : public QWidget {
 public:
  BBImportParkLayouts();

 private:
  void Import();
  void ShowDrive();

  QCheckBox* layouts_ = nullptr;
  QCheckBox* photos_ = nullptr;
  QCheckBox* general_ = nullptr;
  QCheckBox* factors_ = nullptr;
  QLineEdit* startYear_ = nullptr;
  QLineEdit* lastYear_ = nullptr;
  QLineEdit* drive_ = nullptr;
  QFileSystemModel* folders_ = nullptr;
  QTreeView* dir_ = nullptr;
};

}  // namespace zephra::teams
