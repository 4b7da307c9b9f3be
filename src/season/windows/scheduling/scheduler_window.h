#pragma once

#include <QDialog>
#include <memory>

#include "platform/qt/controls/qt_control_array.h"
#include "season/schedule_builder/scheduler.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zephra::season {

class BBSchedulerApproval;

// `VAVuvozadir2019`, "Computer Scheduler": the preferences of a season, its
// build, the analysis to approve and, once approved, the season laid on the
// calendar in the schedule in memory. Writes no file.
class VAVuvozadir2019 : public QDialog {
 public:
  explicit VAVuvozadir2019(QWidget* parent = nullptr);
  ~VAVuvozadir2019() override;

  void UpdateWarningLabel();
  void CreateScheduleCommand_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Activate();
  void ReadPreferences();
  void WritePreferences();

  SchedulingTeams teams_;
  SchedulerPreferences prefs_;
  std::unique_ptr<SchedulerState> state_;
  BBSchedulerApproval* approval_ = nullptr;
  bool settingLists_ = false;

  QGroupBox* Frame4 = nullptr;  // "Start Date"
  QCalendarWidget* MonthView = nullptr;
  QPushButton* CreateScheduleCommand = nullptr;
  QPushButton* CancelCommand = nullptr;
  QPushButton* ClearSelectionsCommand = nullptr;
  QCheckBox* AllStarCheck = nullptr;
  QCheckBox* ConsiderSameDivisionCheck = nullptr;
  platform::ControlArray<QComboBox> TotHomeList{"TotHomeList"};
  platform::ControlArray<QComboBox> DivHomeList{"DivHomeList"};
  platform::ControlArray<QComboBox> InterHomeList{"InterHomeList"};
  QGroupBox* Frame5 = nullptr;
  QLabel* TotalLabel = nullptr;
  QLabel* WarningLabel = nullptr;
  QLabel* InterleagueAvailableLabel = nullptr;
  QLabel* OddLeagueSizeLabel = nullptr;
};

}  // namespace zephra::season
