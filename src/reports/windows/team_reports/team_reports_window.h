#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QTableWidget;

namespace zephra::platform {
class ScaledCanvas;
}

// `BBTEAMREPORTS`: one team's header, batter and pitcher grids with their
// totals, its game list and the printout's preferences, on a scaled canvas.
// Its handlers call the team reports' core (reports/team).
namespace zephra::reports {

struct TeamGrid;

class BBTEAMREPORTS : public QDialog {
 public:
  explicit BBTEAMREPORTS(QWidget* parent = nullptr);

  void FormActivate();

 protected:
  void showEvent(QShowEvent* event) override;
  // The grids' columns keep their share of the grids' width.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void ConnectHandlers();
  void ShowTeam();
  void ShowGrids();
  void ShowGrid(QTableWidget* grid, QTableWidget* footer, const TeamGrid& rows);
  void ShowGameList();
  void OpenCard(const TeamGrid& rows, int row);
  void OpenBox(int row);
  void ExportCsv();
  void ViewPrint();
  void ViewPrintGameScores();
  void Exit();

  QListWidget* teamList_;
  QLabel* image_;
  QLabel* header_;
  QListWidget* boxList_;
  QTableWidget* batters_;
  QTableWidget* batterFooter_;
  QTableWidget* pitchers_;
  QTableWidget* pitcherFooter_;
  QComboBox* zlist_;
  QComboBox* battingList_;
  QComboBox* pitchingList_;
  QComboBox* includeList_;
  QCheckBox* pitcherBatting_;
  platform::ScaledCanvas* canvas_ = nullptr;
  bool filling_ = false;
};

}  // namespace zephra::reports
