#pragma once

#include <QWidget>

#include <vector>

#include "teams/transactions/multiple_moves.h"

class QLabel;
class QListWidget;

namespace zephra::teams {

// `BBMoveMultiplePlayers`, "Delete\Release Multiple Players": deletes,
// releases, trades, activates or deactivates the players chosen among the
// roster screen's list of the team in side 1.
class BBMoveMultiplePlayers : public QWidget {
 public:
  BBMoveMultiplePlayers();
  void Form_Activate();
  void DisplayPlayers();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Run(MultipleMove move);

  QLabel* teamLabel_ = nullptr;
  QListWidget* playerList_ = nullptr;
  std::vector<int> slots_;
};

}  // namespace zephra::teams
