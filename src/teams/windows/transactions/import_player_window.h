#pragma once

#include <QWidget>

#include <array>
#include <filesystem>
#include <vector>

#include "teams/transactions/player_import.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace zephra::teams {

// `BBImportPlayer`, "Import A Player": browses the seasons' folders, lists
// the batters and pitchers of the folder chosen under its filters and
// imports the selected ones into the open league.
class BBImportPlayer : public QWidget {
 public:
  BBImportPlayer();
  void Form_Activate();
  // The folder list's change: the folder's teams and players read.
  void Dir1_Change(const std::filesystem::path& folder);
  void FillTeamList();
  void UpdateRosterSlotLabel();
  void DisplayPlayers();
  void ImportCommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ChooseShow(ImportShow show);
  int Selected() const;

  QTreeWidget* folders_ = nullptr;
  QListWidget* teamList_ = nullptr;
  std::array<QRadioButton*, 3> options_{};
  QComboBox* positions_ = nullptr;
  QLineEdit* abbreviation_ = nullptr;
  QLineEdit* firstYear_ = nullptr;
  QLineEdit* lastYear_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QLabel* spotsLabel_ = nullptr;
  QListWidget* batters_ = nullptr;
  QListWidget* pitchers_ = nullptr;
  QPushButton* import_ = nullptr;
  ImportSource source_;
  ImportFilter filter_;
  std::vector<int> batterRecords_;
  std::vector<int> pitcherRecords_;
  bool busy_ = false;
};

}  // namespace zephra::teams
