#pragma once

#include <QDialog>
#include <vector>

#include "store/basics/grid_table.h"

class QListWidget;

namespace zephra::reports {
class GridTableView;
}

namespace zephra::season {

// `BBHomeAndRoadRecordsByMonth`, "Home And Road Records By Month": one
// team's record by month, overall, at home and on the road; the team is
// the program's current team, picked from the list.
class BBHomeAndRoadRecordsByMonth : public QDialog {
 public:
  explicit BBHomeAndRoadRecordsByMonth(QWidget* parent = nullptr);

  void Form_Activate();
  void TEAMList_Click(int line);
  void DisplayTeam();
  void ViewPrintRoutine();
  void ViewPrintCommand_Click();
  void ViewPrintAllCommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Shows "ZVQ.txt" as a "DATABASE" report; back from it, the window is
  // activated again.
  void ShowReport();

  QListWidget* TeamList;
  reports::GridTableView* Grid;
  std::vector<int> ListedTeams;
  store::GridTable grid_;
};

}  // namespace zephra::season
