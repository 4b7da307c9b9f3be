#pragma once

#include <QDialog>

class QCheckBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeView;

namespace zephra::shell {

// "Zephra Baseball Active Season Setup": the data drive, the league
// folders under Seasons and the recent leagues; "&Save" or a double-click
// on a recent league makes that league the active one.
class BBSETUPFORM : public QDialog {
  Q_OBJECT

 public:
  explicit BBSETUPFORM(QWidget* parent = nullptr);

  // Fills the window from the data tree and the recent list, as each
  // opening does.
  void Activate();

 private:
  void DriveChosen();
  void SaveCommandClick();
  void RecentListDoubleClick();
  void OpeningCheckClick();
  // The chosen league's teams go once through their load and save, then the
  // window hides.
  void Finish();

  QLineEdit* drive_;
  QTreeView* dir_;
  QFileSystemModel* folders_;
  QLabel* chosenFolder_;
  QLabel* currentFolder_;
  QListWidget* recentList_;
  QCheckBox* openingCheck_;
};

}  // namespace zephra::shell
