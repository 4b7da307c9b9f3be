#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "season/archive/box_search.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zephra::reports {
class GridTableView;
}

namespace zephra::season {

// `BBBOXSEARCH`, "Zephra Baseball Box Search": what to look for in the box
// scores of the league's played games, and the list of what was found; a
// row opens its game's box score. "Exit" hides the window, so criteria and
// list stay until the program ends.
class BBBOXSEARCH : public QDialog {
 public:
  explicit BBBOXSEARCH(QWidget* parent = nullptr);

  void Form_Activate();
  void OkCommand_Click();
  void CLEARCommand_Click();
  void Command1_Click();
  void Command2_Click();
  void HeaderGrid_Click(int column);
  void Grid_Click(int row);
  // The controls as the search reads them.
  BoxSearchCriteria Criteria() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowList();

  QComboBox* ViewList;
  std::array<QRadioButton*, 2> QualifierOption{};
  QLineEdit* FirstText;
  QLineEdit* LastText;
  QCheckBox* GameLogRegularCheck;
  QCheckBox* GameLogPlayoffCheck;
  QCheckBox* InjuryCheck;
  QCheckBox* RainDelayCheck;
  QCheckBox* ExcludeExtraInningsCheck;
  QCheckBox* ExtraInningGamesCheck;
  QComboBox* FirstMonthList;
  QComboBox* FirstDayList;
  QComboBox* LastMonthList;
  QComboBox* LastDayList;
  QComboBox* MinimumGameLengthList;
  QComboBox* TeamList;
  QComboBox* OpponentList;
  QComboBox* PositionList;
  std::array<std::array<QLineEdit*, 2>, 17> teamBoxes_{};
  std::array<QLineEdit*, 15> battingBoxes_{};
  std::array<QLineEdit*, 11> pitchingBoxes_{};
  std::array<QLineEdit*, 5> maxBoxes_{};
  std::array<QLineEdit*, 9> fieldingBoxes_{};
  QLabel* StatusText;
  QTableWidget* HeaderGrid;
  reports::GridTableView* Grid;
  std::vector<int> searchTeams_;
  BoxSearchCriteria searched_;
  store::GridTable list_;
};

}  // namespace zephra::season
