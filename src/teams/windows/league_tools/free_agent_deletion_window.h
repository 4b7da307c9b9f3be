#pragma once

#include <QWidget>

class QLineEdit;

namespace zephra::teams {

// `BbDeleteBulkFreeAgents`, "Delete  Free Agents": deletes the free agents
// of a range of seasons, or those below three playing-time minimums.
class BbDeleteBulkFreeAgents : public QWidget {
 public:
  BbDeleteBulkFreeAgents();

  void Form_Activate();
  void DeleteYearCommand_Click();
  void DeletePACommand_Click();
  // "Exit": the pool is read again, then the window hides.
  void CancelCommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* firstYear_ = nullptr;
  QLineEdit* lastYear_ = nullptr;
  QLineEdit* pa_ = nullptr;
  QLineEdit* ip_ = nullptr;
  QLineEdit* gp_ = nullptr;
};

}  // namespace zephra::teams
