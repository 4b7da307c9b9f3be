#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QListWidget;

namespace zephra::teams {

// `BbDeleteTeams2021`, "Delete Teams": deletes the chosen teams of those
// that have not played.
class BbDeleteTeams2021 : public QWidget {
 public:
  BbDeleteTeams2021();

  void Form_Activate();
  void DeleteTeamsCommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QListWidget* list_ = nullptr;
  QLabel* note_ = nullptr;
  std::vector<int> listTeamNumber_;
};

}  // namespace zephra::teams
