#pragma once

#include <QDialog>

#include "season/archive/games_summary.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zephra::season {

// `BbLeagueGamesSummary`, "League Games Summary": every played game of the
// league, one fixed-pitch line per game grouped by date; a double click
// opens the game's box score.
class BbLeagueGamesSummary : public QDialog {
 public:
  explicit BbLeagueGamesSummary(QWidget* parent = nullptr);

  void BuildBoxList();
  void BuildCommand_Click();
  void BoxList_DblClick();
  void Command1_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* HeaderLabel;
  QListWidget* BoxList_;
  QPushButton* BuildCommand;
  QPushButton* Command1;
  BoxList list_;
};

}  // namespace zephra::season
