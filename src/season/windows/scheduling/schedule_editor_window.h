#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QDialog>
#include <vector>

#include "season/schedule_builder/scheduling_teams.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;

namespace zephra::platform {
class FolderFileList;
}

namespace zephra::season {

class VAVuvozadir2019;
class BBNEWSCHEDULE;
class BBchangeSKEDpark;
class BBImportCSVschedule;
class BBSCHEDULEtemplate;

// The games of one date: day games first, then night games, each in
// schedule order; row 0 is the heading.
class ScheduleDayModel : public QAbstractTableModel {
 public:
  // With the ten-minute ticker on, played games hide their results.
  void Show(int month, int day, const SchedulingTeams* teams, bool ticker);
  // The heading row's colour; its text is white.
  void SetHeadingColor(const QColor& color) { heading_ = color; }
  int GameAt(int row) const { return row >= 1 && row <= static_cast<int>(games_.size()) ? games_[row - 1] : 0; }
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<int> games_;
  int month_ = 0;
  int day_ = 0;
  const SchedulingTeams* teams_ = nullptr;
  bool ticker_ = false;
  QColor heading_;
};

// `BBSCHEDULEFORM`, "Zephra Baseball Schedule": the league's schedule by
// date, edited in memory; "&Save" writes it in date order.
class BBSCHEDULEFORM : public QDialog {
 public:
  explicit BBSCHEDULEFORM(QWidget* parent = nullptr);

  void DisplaySked();
  void DISPLAYgrid_Click(int row, int column);
  void ADDGAMECommand_Click();
  void SetDate(int month, int day);
  // `MonthView_DateChanged`: the calendar's date becomes the editor's.
  void MonthView_DateChanged();
  void File1_Click();
  void FavoriteList_Click(int index);
  void TickerCheck_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Activate();
  void BuildTeamLists();
  void BuildMenu();
  void SetAllManagers(bool visitor, bool home, char type);
  void SetAllTimes(char letter);
  bool AnyPlayed() const;
  void ShowReport(int team);
  void ShowBoxScore();
  void SaveRules();

  SchedulingTeams teams_;
  std::vector<int> teamOrder_;
  int currentMonth_ = 0;
  int currentDay_ = 0;
  int editedGame_ = 0;
  bool focusPending_ = false;
  ScheduleDayModel model_;
  VAVuvozadir2019* scheduler_ = nullptr;
  BBNEWSCHEDULE* nameDialog_ = nullptr;
  BBchangeSKEDpark* parkDialog_ = nullptr;
  BBImportCSVschedule* csvImport_ = nullptr;
  BBSCHEDULEtemplate* templateImport_ = nullptr;

  QMenu* ToolsMenu = nullptr;
  QAction* ShuffleCurrentScheduleMENU = nullptr;
  QCalendarWidget* MonthView = nullptr;
  QLabel* DateLabel = nullptr;
  QTableView* DISPLAYgrid = nullptr;
  QGroupBox* BuildFrame = nullptr;
  QComboBox* VisitorList = nullptr;
  QComboBox* HomeList = nullptr;
  QComboBox* SeriesLengthList = nullptr;
  QComboBox* PrintList = nullptr;
  QComboBox* FavoriteList = nullptr;
  QCheckBox* TickerCheck = nullptr;
  platform::FolderFileList* File1 = nullptr;
  QPushButton* ADDGAMECommand = nullptr;
  QPushButton* LeagueCommand = nullptr;
  QPushButton* SAVECommand = nullptr;
  QPushButton* CANCELCOMMAND = nullptr;
};

}  // namespace zephra::season
