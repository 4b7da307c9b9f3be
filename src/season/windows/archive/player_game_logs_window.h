#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "season/archive/game_log_builder.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace zephra::season {

// `BBplayerGAMELOGS`, "Zephra Baseball Player Game Logs": a club's player
// and his game-by-game batting and pitching logs, narrowed by season part,
// dates and per-game limits; a row opens its game's box score.
class BBplayerGAMELOGS : public QDialog {
 public:
  explicit BBplayerGAMELOGS(QWidget* parent = nullptr);

  void Form_Activate();
  void TEAMList_Click(int index);
  void PlayerList_Click(int index);
  void DisplayPlayer();
  void SEARCHFILTERcommand_Click();
  void HeaderGrid_Click(bool batting, int column);
  void Grid_Click(bool batting, int row);
  void Command1_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowLogs();
  store::GameLogLimits Limits() const;

  QComboBox* TEAMlist;
  QComboBox* PLAYERlist;
  QCheckBox* GameLogRegularCheck;
  QCheckBox* GameLogPlayoffCheck;
  QComboBox* FirstMonthList;
  QComboBox* FirstDayList;
  QComboBox* LastMonthList;
  QComboBox* LastDayList;
  std::array<QLineEdit*, 16> limitBoxes_{};
  QTabWidget* SSTab1;
  QTableWidget* BatHeaderGrid;
  QTableWidget* BatGrid;
  QTableWidget* PitchHeaderGrid;
  QTableWidget* PitchGrid;
  QLabel* NameLabel;
  std::vector<int> TeamListNumbers;
  std::vector<int> PlayerListSlots;
  int selectedSlot_ = 0;
  PlayerGameLogs logs_;
};

}  // namespace zephra::season
