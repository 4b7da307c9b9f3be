#pragma once

#include <QWidget>
#include <vector>

#include "teams/team_slots/team_move.h"

class QListWidget;

namespace zephra::teams {

// `BbMoveTeams2021`, "Move Teams": a team's line dragged onto an
// "*** Available Location ***" line moves the team into that slot.
class BbMoveTeams2021 : public QWidget {
 public:
  BbMoveTeams2021();

  void BuildTeamList();
  // The press and release of a drag, by list row.
  void TeamList_MouseDown(int row);
  void TeamList_MouseUp(int row);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget* list_ = nullptr;
  std::vector<MoveLine> lines_;
  int moveFromTeam_ = 0;
};

}  // namespace zephra::teams
