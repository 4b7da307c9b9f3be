#pragma once

#include <QWidget>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QTableWidget;

// `BBMANAGERform`: one club's manager profile, its lineup preferences, the
// lineups against opposing pitchers and the one-time pitcher settings. The
// handlers call the editor's core (manager/profiles).
namespace zephra::manager {

class BBMANAGERform : public QWidget {
 public:
  BBMANAGERform();

  void Form_Activate();
  void TeamList_Click(int row);
  void OffenseList_Click(int element, int index);
  void PlayerUsagePreferenceList_Click(int index);
  void StrictLineupCheck_Click();
  void PitcherList_Click(const char* name, int index);
  void Grid_DblClick(int row);
  void ChooseLineupList_DblClick(int index);
  void ClearSelections_Click();
  void ComputerCommand_Click();
  void ResetDepth_Click();
  void SaveAllTeamsCommand2_Click();
  void OkCommand_Click();
  void ExportManager_Click();
  void ImportManager_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildTendencies();
  QWidget* BuildLineupPreferences();
  QWidget* BuildGeneralManager();
  QWidget* BuildPitcherSettings();
  QWidget* BuildOpposingPitchers();
  void TakeControls();
  void ShowControls();
  void ShowCaption();
  void FillNextLineups(bool fixedNames);
  void DisplayOpposingPitchers();
  void ResetPitcherLists();

  QComboBox* teamList_;
  std::array<QComboBox*, 21> offense_{};
  std::array<QComboBox*, 6> rosterPrefs_{};
  QComboBox* nextVsLeft_;
  QComboBox* nextVsRight_;
  QCheckBox* rotate_;
  QCheckBox* strict_;
  QCheckBox* pace_;
  QCheckBox* tired_;
  QCheckBox* computerGM_;
  QComboBox* neverSubFor_;
  QComboBox* minimumPlayers_;
  QComboBox* usagePreference_;
  QTableWidget* grid_;
  QGroupBox* chooser_;
  QListWidget* chooseLineup_;
  std::vector<int> clubs_;
  std::vector<int> gridPlayers_;
  int chosenPitcher_ = 0;
  bool closing_ = false;
};

// Opens the editor modally on `CurrentTeam`; from the roster screen it
// leaves loading and saving the club to that screen.
void ShowBBMANAGERform();

}  // namespace zephra::manager
