#pragma once

#include <QDialog>

#include "reports/database/database_view.h"
#include "reports/database/database_view_state.h"
#include "reports/database/team_filter.h"
#include "reports/windows/database/database_openers.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// `BBVIEWDATABASE`, "Zephra Baseball Database ": every player of the league
// in the columns of the chosen layout, under the filter frame's choices,
// with the display boxes' fixed columns; its commands act on the listed
// players. The handlers call the database's core (reports/database).
namespace zephra::reports {

class GridTableView;

class BBVIEWDATABASE : public QDialog {
 public:
  explicit BBVIEWDATABASE(QWidget* parent = nullptr);

  // `Form_Activate`: refills the lists and lists again.
  void FormActivate();
  DatabaseView& View() { return view_; }

  QCheckBox* OpeningCheck;
  QComboBox* RecentList;
  QLabel* CurrentLabel;
  QComboBox* ReportList;
  QComboBox* Zlist;
  QComboBox* TEAMlist;
  QComboBox* BATTERPITCHERlist;
  QComboBox* PositionList;
  QComboBox* BatsList;
  QComboBox* ThrowsList;
  QComboBox* BatMinList;
  QComboBox* PitchMinList;
  QComboBox* FieldingMinList;
  QLineEdit* FirstYearText;
  QLineEdit* LastYearText;
  QLineEdit* SearchText;
  QLineEdit* AbbrevText;
  QCheckBox* ComboSearchCheck;
  QPushButton* ClearFilterCommand;
  QCheckBox* PositionCheck;
  QCheckBox* YearCheck;
  QCheckBox* AgeCheck;
  QCheckBox* RatingCheck;
  QCheckBox* ValueCheck;
  QCheckBox* WARCheck;
  QCheckBox* FreeAgentCheck;
  GridTableView* HeaderDataGrid;
  GridTableView* DATAgrid;
  QLabel* NotAllPlayersDisplayedLabel;
  QPushButton* PRINTCommand;
  QComboBox* PrintMaxList;
  QPushButton* CsvCommand;
  QPushButton* Command1;
  QPushButton* PreferencesCommand;
  QPushButton* EXITCommand;
  QFrame* KeyPicture;
  QLabel* KeyLines;
  QLabel* Label16;
  QLabel* Label17;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // " View Stat Key " shows or hides the key.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void FormLoad();
  void FillReportList();
  // The filter boxes into the view, then `DisplayData` and the grids shown.
  void DisplayData();
  // The boxes and the window's width into the view, listing nothing.
  void ReadBoxes();
  void ShowGrids();
  void ShowLayoutChoices();
  void ChooseTeams(int index);
  void OpenRecentLeague(const QString& folder);
  void LoadLeagueExtras();
  void OpenCard(int row);
  void RunFoundPlayersTool(bool release);
  void PrintReport();
  void CopyToCsv();
  void OpenLayoutEditor();
  void ImportPlayers();
  void Exit();

  // The one program-wide state, so its heading sort is the one every player grid shares.
  DatabaseView& view_ = DatabaseWindowView();
  TeamList teams_;
  bool filling_ = false;
  int designWidth_ = 0;
  int designHeight_ = 0;
  // The window's width when the columns were last sized.
  int listedWidth_ = 0;
};

}  // namespace zephra::reports
