#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace zephra::teams {

// `BBCreateNewDraftLeague`, "Create New Draft League": a new league folder
// whose teams and free-agent pool come from season folders, ready for a draft.
class BBCreateNewDraftLeague : public QWidget {
 public:
  BBCreateNewDraftLeague();

  void CreateCommand_Click();  // "Create League"
  // Fills both folder lists with the Seasons folders after their "none chosen" entry.
  void SetImportSeasonList();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Activate();

  QLineEdit* folder_ = nullptr;
  QListWidget* year_ = nullptr;
  QRadioButton* teamOptions_[3] = {};
  QListWidget* teamFolders_ = nullptr;
  QListWidget* leagues_ = nullptr;
  QListWidget* divisions_ = nullptr;
  QListWidget* teams_ = nullptr;
  QRadioButton* playerOptions_[2] = {};
  QListWidget* playerFolders_ = nullptr;
};

}  // namespace zephra::teams
