#pragma once

#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;

namespace zephra::teams {

// `BBCreateNewTeams2021`, "Create New Teams": how many new teams each
// division gets, one row per division.
class BBCreateNewTeams2021 : public QWidget {
 public:
  BBCreateNewTeams2021();

  void Form_Activate();
  void CreateCommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* divLabels_[13] = {};
  QComboBox* lists_[13] = {};
  QLabel* current_[13] = {};
};

}  // namespace zephra::teams
