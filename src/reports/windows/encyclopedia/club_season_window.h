#pragma once

#include <QDialog>

#include "reports/encyclopedia/grids/club_season.h"
#include "store/basics/grid_table.h"

class QLabel;
class QPushButton;

namespace zephra::reports {

class GridTableView;

// `BBEncyclopediaTeam`: one past season of the open league's club from the
// current encyclopedia, batting and pitching with a totals line under each.
class BBEncyclopediaTeam : public QDialog {
 public:
  explicit BBEncyclopediaTeam(QWidget* parent);

  // What the roster screen's history row hands over before showing it.
  ClubSeasonRequest Request;

  QLabel* TEAMLabel;
  QLabel* TeamLabel2;
  GridTableView* BatterGrid;
  GridTableView* PitcherGrid;
  GridTableView* BatterHeaderGrid;
  GridTableView* PitcherHeaderGrid;
  QPushButton* OkCommand;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // `Form_Activate`.
  void FormActivate();
  void GridClick(bool pitching, int row, int col);
  void ShowGrids();
  double Scale() const;

  ClubSeason club_;
  // The totals lines under their headings, as the header grids show them.
  store::GridTable batterTotals_{1, 15, 1};
  store::GridTable pitcherTotals_{1, 13, 1};
};

// The roster screen's history row: `seasonText` of the club `team`, with
// its team-season record when the row has one; shown modally.
void ShowBBEncyclopediaTeam(const ClubSeasonRequest& request);

}  // namespace zephra::reports
