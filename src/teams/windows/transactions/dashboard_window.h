#pragma once

#include <QWidget>

#include <vector>

#include "teams/transactions/dashboard.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QTableWidget;

namespace zephra::teams {

// `BbGeneralManagerDashboard`, "Coach and General Manager Dashboard": every
// league team with its next game, roster counts, general manager and coach;
// their toggles, the roster limits and the two batches of roster tools.
class BbGeneralManagerDashboard : public QWidget {
 public:
  BbGeneralManagerDashboard();
  void Form_Activate();
  void DisplayGeneralManagerDashboardTeams();
  void TeamGrid_Click(int row, int column);
  // The window forgets what it learnt of the teams' rosters, as when it opens.
  void Forget() { ForgetDashboardLoads(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildLimitTools();
  QWidget* BuildManagementTools();
  void Center();

  QTableWidget* grid_ = nullptr;
  QMenu* legacyMenu_ = nullptr;
  QComboBox* activeLimit_ = nullptr;
  QComboBox* fullLimit_ = nullptr;
  QLabel* transactionDatesLabel_ = nullptr;
  QCheckBox* setActive_ = nullptr;
  QCheckBox* reduce_ = nullptr;
  QComboBox* limitTeams_ = nullptr;
  QComboBox* managementTeams_ = nullptr;
  QComboBox* usage_ = nullptr;
  std::vector<QCheckBox*> managementChecks_;
  std::vector<int> teams_;
  bool filling_ = false;
};

}  // namespace zephra::teams
