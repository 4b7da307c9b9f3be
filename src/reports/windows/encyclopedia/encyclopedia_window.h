#pragma once

#include <QDialog>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "reports/encyclopedia/filter_controls.h"
#include "reports/encyclopedia/records/record_book.h"
#include "reports/encyclopedia/grids/season_search.h"
#include "store/basics/grid_table.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zephra::platform {
class ScaledCanvas;
}

// `BBENCYCLOPEDIA`, "Baseball Encyclopedia": the choice of encyclopedia, the
// filter every search reads, the five tabs of results and the menus that
// reach the add window, the career build and the names editor. A scaled
// canvas; its handlers call the encyclopedia's core (reports/encyclopedia).
namespace zephra::reports {

class GridTableView;

class BBENCYCLOPEDIA : public QDialog {
 public:
  explicit BBENCYCLOPEDIA(QWidget* parent = nullptr);

  // `Form_Activate`: also run when a modal window it opened closes.
  void FormActivate();
  // `SeasonDisplayPlayer` on the filter as the boxes hold it.
  void SeasonDisplayPlayer();

  QComboBox* EncyclopediaList;
  QComboBox* SeasonCareerList;
  QComboBox* Zlist;
  QComboBox* ReportList;
  QListWidget* SeasonsIncludedList;
  QComboBox* MaxRecordList;
  QComboBox* MaxFieldingRecordList;
  QComboBox* PositionList;
  QCheckBox* OpeningCheck;
  QCheckBox* ComboSearchCheck;
  QTabWidget* EncTab;
  QLabel* RecordsFoundLabel;
  QLabel* PleaseWaitLabel;
  QLabel* FldGLabel;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command4;
  QPushButton* CsvCommand;
  GridTableView* Grid;
  QAction* RebuildCareerMenu;
  QAction* DeleteYearMenu;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void FormLoad();
  QLineEdit* Box(const char* name) const;
  EncyclopediaBoxes ReadBoxes() const;
  void WriteBoxes(const EncyclopediaBoxes& boxes);
  double Scale() const;
  void ShowGrids();
  void SetTabControls(int tab);
  void SetAbbreviationBoxes(bool enabled);
  void RunDisplay(int tab);
  // The player-season, career or team-season display on the filter as the
  // boxes hold it.
  void SeasonDisplay(EncDisplay display);
  void ShowRecordsFound();
  void RefreshSeasonsList();
  // After a tool removed player seasons: the seasons counted afresh, `Grid`
  // cleared.
  void SeasonsRemoved();
  void TeamGrid_Click(int row, int col);
  // The record books and the career leaders on the filter as the boxes hold it.
  void BuildRecords(EncDisplay display);
  void RecordsProgress(const std::string& text);
  void Command3_Click();
  void EncyclopediaList_Click(int index);
  void Command1_Click();
  void Command2_Click();
  void Command4_Click();
  void CsvCommand_Click();
  void EncTab_Click(int tab);
  void SeasonsIncludedList_Click();
  void SeasonCareerList_Click(int index);
  void PositionList_Click(int index);
  void Grid_Click(int row, int col);
  void ResetRecordGrids();
  void ShowModalChild(void (*show)());
  // The please-wait label of a career build; empty hides it.
  void ShowProgress(const std::string& text);

  std::map<std::string, QLineEdit*> boxes_;
  EncyclopediaSearch search_;
  store::GridTable teamGrid_{1, 1, 1};
  std::array<store::GridTable, 5> recordGrids_;
  std::array<store::GridTable, 2> careerLeaderGrids_;
  std::vector<GridTableView*> views_;
  GridTableView* teamGridView_ = nullptr;
  // `HiddenGrid` 1..400: the record books' sorted lists.
  RecordBook book_;
  platform::ScaledCanvas* canvas_ = nullptr;
  bool loading_ = false;
  bool activating_ = false;
};

// Shows the encyclopedia window modally; it stays loaded for the next
// opening, and exit hides it.
void ShowBBENCYCLOPEDIA();

}  // namespace zephra::reports
