#pragma once

#include <QWidget>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace zephra::teams {

// `BBRosters2023`, "Team Rosters": every team slot of the open league as a
// coloured tile under its league row and division. A left click opens the
// team's roster, a right click the "Single Team" menu.
class BBRosters2023 : public QWidget {
 public:
  BBRosters2023();

  void BuildTeamList();
  void OpenRoster();
  void TileClick(int tile, bool right);
  void SingleTeamCreate();
  void SingleTeamImport();
  void SingleTeamMove();
  void SingleTeamDelete();
  void ReleaseAllPlayersMenu_Click();
  void Form_Activate();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildControls();
  void PlaceBoard();
  void DisplayLeagueLogo();
  void FillRecentList();
  void RecentList_Click(int index);
  bool LeagueHasTeams();
  bool LeagueFull();
  QLabel* Tile(int n) const;

  std::map<int, QLabel*> tiles_;
  std::map<int, int> slotTeam_;  // SlotTeam by tile
  QWidget* area_ = nullptr;
  QLineEdit* divisionLabels_[13] = {};
  QLineEdit* leagueTexts_[3] = {};
  QLineEdit* leagueName_ = nullptr;
  QLabel* logos_[2] = {};
  QCheckBox* openSlots_ = nullptr;
  QCheckBox* opening_ = nullptr;
  QComboBox* recent_ = nullptr;
  QMenu* singleTeam_ = nullptr;
  bool loading_ = true;
  bool settingNames_ = false;
};

}  // namespace zephra::teams
