#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;

// The two roster analysis windows: `BbRosterAnalysis`, a row per league
// team, and `BbRosterAnalysisTEAM`, one team as a column.
namespace zephra::reports {

class BbRosterAnalysis : public QDialog {
 public:
  explicit BbRosterAnalysis(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowGrid();

  QTableWidget* grid_;
};

class BbRosterAnalysisTEAM : public QDialog {
 public:
  explicit BbRosterAnalysisTEAM(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitColumns();

  QLabel* teamLabel_;
  QTableWidget* grid_;
};

// The main menu's "Roster Analysis": every in-league team loaded and
// tallied afresh, then the league window, modal.
void OpenBbRosterAnalysis();
// The roster screen's "Roster Analysis": the tallies emptied, then the team
// window for `CurrentTeam` on `CurrentSide`, modal.
void OpenBbRosterAnalysisTEAM();

}  // namespace zephra::reports
