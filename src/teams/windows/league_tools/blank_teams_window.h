#pragma once

#include <QWidget>

class QListWidget;

namespace zephra::teams {

// `BBCreateNewBlankTeams`, "Create New Blank Teams": numbered placeholder
// teams in a chosen layout of leagues, divisions and teams.
class BBCreateNewBlankTeams : public QWidget {
 public:
  BBCreateNewBlankTeams();

  void CreateCommand_Click();

 private:
  QListWidget* leagues_ = nullptr;
  QListWidget* divisions_ = nullptr;
  QListWidget* teams_ = nullptr;
  QListWidget* years_ = nullptr;
};

}  // namespace zephra::teams
