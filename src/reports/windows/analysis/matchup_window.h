#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zephra::reports {

class GridTableView;

// `BBBatterVsPitcherAnalysis`: two teams side by side, each listed batter's
// expected rates against a chosen pitcher of the other team and each
// listed pitcher's against a chosen batter.
class BBBatterVsPitcherAnalysis : public QDialog {
 public:
  explicit BBBatterVsPitcherAnalysis(QWidget* parent = nullptr);

  // Everything the analysis holds, shown again.
  void ShowAnalysis();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormActivate();
  void ExitCommandClick();
  void OpenCard(int frame, bool batters, int row);
  void LayGrids();

  std::array<QComboBox*, 2> TeamList{};
  std::array<QGroupBox*, 2> TeamFrame{};
  std::array<GridTableView*, 2> BatterGrid{};
  std::array<GridTableView*, 2> PitcherGrid{};
  std::array<QComboBox*, 2> OpponentPitcherList{};
  std::array<QComboBox*, 2> OpponentBatterList{};
  QComboBox* AnalysisDisplayTypeList = nullptr;
  QComboBox* PitcherTypeList = nullptr;
  QComboBox* MinPaList = nullptr;
  QComboBox* MinGList = nullptr;
  QComboBox* MinGSList = nullptr;
  QComboBox* MinIpList = nullptr;
  QCheckBox* HidePlayersInLineupCheck = nullptr;
  QCheckBox* HideUnavailablePlayersCheck = nullptr;
  QLabel* AtLabel = nullptr;
  QPushButton* ExitCommand = nullptr;
  bool filling_ = false;
};

// The window shown modally. `forgetOpponents`: the main menu's way in,
// which empties the four opposing lists first. The side and team cursors
// of the opener are put back on the way out.
void OpenMatchupAnalysis(bool forgetOpponents);

}  // namespace zephra::reports
