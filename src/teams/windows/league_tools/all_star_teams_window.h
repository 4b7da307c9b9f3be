#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace zephra::teams {

// `BBCreateAllStarTeams`, "Create All-Star Teams": a new league of the open
// league's two all-star teams, opened when made.
class BBCreateAllStarTeams : public QWidget {
 public:
  BBCreateAllStarTeams();

  void Command2_Click();  // "Create All-Star Teams"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* current_ = nullptr;
  QLineEdit* destination_ = nullptr;
};

}  // namespace zephra::teams
