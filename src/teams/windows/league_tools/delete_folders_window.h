#pragma once

#include <QWidget>

class QTreeWidget;

namespace zephra::teams {

// `BBDeleteLeagueFolders`, "Delete League Folders": deletes a league folder
// of Seasons that is not the active league.
class BBDeleteLeagueFolders : public QWidget {
 public:
  BBDeleteLeagueFolders();

  void Form_Activate();
  void DeleteCommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QTreeWidget* folders_ = nullptr;
};

}  // namespace zephra::teams
