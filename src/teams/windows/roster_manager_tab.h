#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QListWidget;

namespace zephra::teams {

class RosterManagerGrid;

// The "Manager" tab of the roster window's main tab strip for the side in
// `CurrentSide`: the lineup rules, the next lineups against each hand, the
// daily lineup of the next game with the next ten starters, and the roster
// count.
class RosterManagerTab : public QWidget {
 public:
  explicit RosterManagerTab(QWidget* parent);

  // `DisplayManagerTab`.
  void DisplayManagerTab();

 private:
  void ShowFailure();

  QCheckBox* paceCheck_;
  QCheckBox* strictCheck_;
  QCheckBox* tiredCheck_;
  QCheckBox* rotateCheck_;
  QListWidget* vsLeftList_;
  QListWidget* vsRightList_;
  std::array<RosterManagerGrid*, 3> nextGrids_{};
  QLabel* nextMessage_;
  QLabel* dateLabel_;
  QLabel* upcomingLabel_;
  QLabel* noDailyLabel_;
  RosterManagerGrid* dailyGrid_;
  RosterManagerGrid* startersGrid_;
  QLabel* countLabel_;
  bool suppressListClicks_ = false;
};

}  // namespace zephra::teams
