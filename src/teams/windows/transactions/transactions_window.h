#pragma once

#include <QWidget>

#include <array>
#include <vector>

#include "teams/transactions/desk.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace zephra::teams {

// `BBTransactions`, "Master Transactions List": one team of the league at a
// time, its players' usage targets, dates and status, and the commands that
// create, delete, release, trade, import and draft players.
class BBTransactions : public QWidget {
 public:
  BBTransactions();
  void Form_Activate();
  void DisplayTeam();
  void DisplayRoster();
  void DisplayPlayer();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildDates(QWidget* parent, QGridLayout* grid);
  void BuildCommands(QWidget* parent, QVBoxLayout* column);
  void ChoosePlayerRow(int row);
  void ClearPlayerPane();
  // After a command or window that changed the team: the list and team shown again.
  void Redisplay();
  int Slot() const { return slot_; }
  void OnCreate();
  void OnTrade();
  void OnImport();
  void OnDraft();

  QListWidget* teamList_ = nullptr;
  QListWidget* playerList_ = nullptr;
  QLabel* rosterLabel_ = nullptr;
  QLabel* playerLabel_ = nullptr;
  QGroupBox* commandFrame_ = nullptr;
  QGroupBox* statusFrame_ = nullptr;
  std::array<QComboBox*, 4> availability_{};
  std::array<std::array<QComboBox*, 4>, 5> inactive_{};
  std::array<QLineEdit*, 4> targets_{};
  QCheckBox* activeCheck_ = nullptr;
  QCheckBox* battersCheck_ = nullptr;
  QCheckBox* pitchersCheck_ = nullptr;
  std::array<QPushButton*, 5> playerButtons_{};
  QPushButton* draft_ = nullptr;
  std::vector<int> teams_;
  std::vector<int> slots_;
  int slot_ = 0;
  bool filling_ = false;
};

}  // namespace zephra::teams
