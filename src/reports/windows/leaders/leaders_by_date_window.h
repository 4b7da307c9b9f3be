#pragma once

#include <QDialog>

#include "reports/leaders_by_date/leaders_by_date.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace zephra::reports {

class ByDateGridModel;

// `BBLeadersByDate`: batting and pitching leaders over a range of dates,
// summed from the box scores; its filter, two sortable grids, the two most
// valuable players and a text report.
class BBLeadersByDate : public QDialog {
  Q_OBJECT

 public:
  explicit BBLeadersByDate(QWidget* parent = nullptr);

  // The filter as its lists stand; and the lists set to `choices`' dates
  // and game type.
  ByDateChoices Choices() const;
  void SetDates(const ByDateChoices& choices);
  // The grids and labels as the core holds them.
  void ShowResults();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormActivate();
  void RefreshCommandClick();
  void SortGrid(bool batting, int column);

  QComboBox* FirstMonthList = nullptr;
  QComboBox* FirstDayList = nullptr;
  QComboBox* LastMonthList = nullptr;
  QComboBox* LastDayList = nullptr;
  QComboBox* GameTypeList = nullptr;
  QComboBox* LeagueList = nullptr;
  QComboBox* BattingMinimumList = nullptr;
  QComboBox* PitchingMinimumList = nullptr;
  QComboBox* ViewMaxList = nullptr;
  QPushButton* RefreshCommand = nullptr;
  QPushButton* ViewPrintDiskCommand = nullptr;
  QPushButton* ExitCommand = nullptr;
  QTableView* BattingGrid = nullptr;
  QTableView* PitchingGrid = nullptr;
  ByDateGridModel* battingModel_ = nullptr;
  ByDateGridModel* pitchingModel_ = nullptr;
  QLabel* MostValueablePlayerLabel = nullptr;
  QLabel* MostValueablePitcherLabel = nullptr;
  std::vector<int> teams_;
};

// The main menu's "Leaders By Date": the whole year of the regular season,
// the grids empty, nothing computed.
void OpenLeadersByDate();
// "Playoff Leaders": the playoff games' dates, computed.
void OpenPlayoffLeaders();

}  // namespace zephra::reports
