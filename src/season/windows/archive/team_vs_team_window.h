#pragma once

#include <QDialog>
#include <vector>

#include "season/archive/team_vs_team.h"

class QComboBox;
class QListWidget;

namespace zephra::reports {
class GridTableView;
}

namespace zephra::season {

// `BbTeamVsTeam`, "Team Versus Team Game Logs": every played game among the
// chosen teams and each pairing's summary; a double click opens a game's
// box score. Closing hides the window, so its grids keep their rows.
class BbTeamVsTeam : public QDialog {
 public:
  explicit BbTeamVsTeam(QWidget* parent = nullptr);

  void Form_Activate();
  void RefreshCommand_Click();
  void Grid_DblClick(int row);
  void ViewPrintCommand_Click();
  void SelectAllCommand_Click();
  void CLEARCommand_Click();
  void CloseCommand_Click();
  // Both grids cut to their header row.
  void CutGrids();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowGrids();
  void SelectTeam(int team);

  QListWidget* TeamList;
  QComboBox* MustIncludeList;
  reports::GridTableView* Grid;
  reports::GridTableView* SumGrid;
  std::vector<int> TeamListNumbers;
  TeamVsTeamLogs logs_;
};

}  // namespace zephra::season
