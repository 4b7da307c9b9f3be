#pragma once

#include <QDialog>
#include <vector>

#include "platform/qt/controls/qt_bound_controls.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace zephra::platform {
class FrameBuilder;
}

namespace zephra::season {

// `BBRULESFORM`, "Baseball Rules: <league folder>": the editor of the
// league's rules. Controls marked "click" write their rule at once, the
// rest on Save; a tab change writes the whole record, so Cancel keeps what
// was clicked before it.
class BBRULESFORM : public QDialog {
 public:
  explicit BBRULESFORM(QWidget* parent = nullptr);

  // Shows the window modally on `tab` (the scheduled games' Pause Settings).
  void Open(int tab = -1);

  void SaveRules();
  void CancelCommand_Click();
  void SSTab1_Click(int tab);
  void QuickSetupCommand_Click(int preset);
  void Command2_Click();
  void TurnOnAllComputerGMs_Click();
  void AboutGeneralManagerCommand_Click();
  void Command1_Click();  // "Delete Usage Rules"
  void ClearPenaltyCommand_Click(int table, int row);
  void UsageList_Click(int table, int row);
  void PenaltyList_Click(int table, int row);
  void DisplayPenaltyLists();
  void TeamList_Click(bool pause, int row);
  void SelectAllTeams_Click(bool pause, bool marked);
  void AssignLogo_Click();
  void DeleteLogo_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildQuickSetupTab();
  QWidget* BuildGeneralTab();
  QWidget* BuildRostersTab();
  QWidget* BuildUsageTab();
  QWidget* BuildMiscTab();
  QWidget* BuildQuickPlayTab();
  QWidget* BuildInfoTab();
  QWidget* BuildManualEntryTab();
  QWidget* BuildPenaltyFrames(int row);
  void AddAlternateRealityInfo(QWidget* tab, platform::FrameBuilder& rules);
  void BindControls();
  void Activate();
  void ApplyLocks();
  void FillTeamLists(bool withYears);
  void FillTeamList(bool pause, bool withYears);
  void ShowPenaltyPair(int table, int row, int emptyLevel);
  void ShowUsageNote();
  // The league names of the designated-hitter boxes, read at every showing.
  void ShowDHCaptions();
  void ShowLeagueLogo();
  void StoreTexts();
  void StoreExemption(int box);
  void HideWindow();

  QTabWidget* SSTab1 = nullptr;
  QTabWidget* UsageTabs = nullptr;
  platform::BoundControls saveControls_;
  platform::BoundControls clickControls_;
  std::vector<int> RulesTeamOrder;
  bool filling_ = false;
  int openOnTab_ = -1;
  QLabel* UserCreatedLabel = nullptr;
  QLabel* UsageNoteLabel = nullptr;
  QCheckBox* AlternateRealityCheck = nullptr;
  QCheckBox* SuspensionCheck = nullptr;
  QCheckBox* UseDailyCheck = nullptr;
  QCheckBox* ComputerGMCheck = nullptr;
  QCheckBox* ManualEntryStartCheck = nullptr;
  QCheckBox* AllowManualEntryCheck = nullptr;
  QComboBox* UsageList[3][2] = {};
  QComboBox* PenaltyList[3][2] = {};
  QListWidget* PauseTeamList = nullptr;
  QListWidget* TeamList = nullptr;
  QListWidget* LogoFileList = nullptr;
  QLabel* LogoImage = nullptr;
  QLineEdit* SEASONText = nullptr;
  QLineEdit* OqsMinText = nullptr;
  QLineEdit* LeagueNameText = nullptr;
  QLineEdit* ExemptionText[4] = {};
  QComboBox* EncyclopediaList = nullptr;
  QComboBox* SalaryValueList = nullptr;
  QPushButton* TurnOnGMCommand = nullptr;
  QPushButton* TurnOffGMCommand = nullptr;
};

// Opens the rules window on `tab` (0..7), or on the tab last used.
void OpenBBRULESFORMOnTab(int tab);

}  // namespace zephra::season
