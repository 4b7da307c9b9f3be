#pragma once

#include <QDialog>
#include <QSize>

class QComboBox;
class QTableWidget;

// `BBLEAGUEreports`: the league's teams side by side in one grid with a
// footer of league averages or totals. Its handlers call the comparison
// grid's core (reports/league).
namespace zephra::reports {

class BBLEAGUEreports : public QDialog {
 public:
  explicit BBLEAGUEreports(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ShowGrid();
  void FitColumns();
  void Refresh();
  void Exit();

  QComboBox* reportList_;
  QComboBox* zlist_;
  QComboBox* seasonList_;
  QComboBox* leagueList_;
  QComboBox* totalsList_;
  QTableWidget* grid_;
  QTableWidget* footer_;
  bool filling_ = false;
};

// The window's opening size on a screen with `screen` room: 0.94 of its
// height in the design's proportion, smaller or larger than the design, or
// the design size when that would be wider than the screen.
QSize LeagueReportsStartSize(QSize screen);

}  // namespace zephra::reports
