#pragma once

#include <QDialog>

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

}  // namespace zephra::reports
