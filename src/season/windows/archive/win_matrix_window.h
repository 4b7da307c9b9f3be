#pragma once

#include <QDialog>

#include "season/archive/win_matrix.h"

namespace zephra::reports {
class GridTableView;
}

namespace zephra::season {

// `BbTeamVsTeamGrid`, "Team Vs Team Report": every league team's wins and
// losses against every other, recounted at each showing.
class BbTeamVsTeamGrid : public QDialog {
 public:
  explicit BbTeamVsTeamGrid(QWidget* parent = nullptr);

  void Form_Activate();
  void ViewPrintCommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  reports::GridTableView* Grid;
  WinMatrix matrix_;
};

}  // namespace zephra::season
