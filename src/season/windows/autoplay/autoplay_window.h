#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_busy_pointer.h"
#include "season/schedule_screen/leader_photo.h"

class QAction;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimer;
class QWidget;

namespace zephra::store {
class LeagueImageScope;
}

namespace zephra::season {

class DayListModel;
class NowPlayingFrame;

// `BBAUTOPLAY`, "Zephra Baseball Scheduled Games": one league date at a
// time as game tiles over the standings; its commands mark games and start
// a run that `Timer1` carries on one game per tick, repainting in between.
class BBAUTOPLAY : public QDialog {
 public:
  explicit BBAUTOPLAY(QWidget* parent = nullptr);
  ~BBAUTOPLAY() override;

  void Form_Activate();
  void DisplayNextDayOnSchedule();
  void DisplayLeagueLogo();
  void SetMonthDate();
  void SetSelectLists();
  void UpdateAutoplayCalendarDates();
  void MonthView_DateClick();
  void DisplaySked();
  void DisplayStandings();
  void Timer1_Timer();

  void PlayDayCommand_Click(int index);
  void PauseCommand_Click();
  void CANCELCOMMAND_Click();
  void PlayCommand_Click();
  void SelectList_Click(int entry);
  void DeselectList_Click(int entry);
  void SelectTeamList_Click(int entry);
  void UnselectTeamList_Click(int entry);
  void FavoriteTeamList_Click(int entry);

  void GamePlayCommand_Click(int tile);
  void GameAutoCommand_Click(int tile);
  void GameBoxCommand_Click(int tile);
  void VisitorGameCoachCommand_Click(int tile);
  void HomeGameCoachCommand_Click(int tile);
  void TeamLabel_Click(int tile, int side);
  void DayNightLabel_Click(int tile);

  void LeagueDisplaySubMenu_Click(int index);
  void ComputerVsComputerSubMenu_Click(int index);
  void TenMinuteTickerMenu_Click();
  void SetAllManagers(char visitor, char home);
  void LeaderTab_Click(int index);
  void PauseRulesCommand_Click();
  void DisplayLeaderTab();
  void DisplayLeaderImage(LeaderPhotoKind kind, int slot);
  void ShowNewsPlayerPicture(QLabel* image, int player);
  void NewsText_Click(int slot);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each showing reads the address book, setup and league again: another
  // window may have changed them meanwhile.
  void ReadLeagueAgain();
  void SetCalendarYear(int year);
  void ShowRosterHintOnce();
  void TellPlayedGamesWithoutBox();
  struct TileCache {
    int Month = 0;
    int Day = 0;
    std::map<int, char> Status;  // game -> status letter its tile was drawn with
  };

  void BuildCommandPanel(QWidget* panel);
  void BuildMenus();
  void BuildLeaderPages();
  void BuildLivePage();
  void HoldForPause(bool waiting);
  // The program's pointer during the run: busy while a game plays
  // unattended; set or put back, never stacked.
  void LiveGameExited();
  void EndRunDisplay();
  void EnsureTiles(int count);
  void PlaceTiles();
  void PlaceDateBanner(int tileWidth, int tileHeight);
  // False when the tile already shows the game as it stands.
  bool DrawTile(int tile, int game);
  void ShowNowPlaying(int game);
  void HideTilesFrom(int first);
  void EnableTileButtons();
  void ClearTileCache();
  void ScrollToTile(int tile);
  void SetPlayButtonCaptions();
  void ColourPlayButtons(int pressed);
  void RefreshCounters();
  void RunCommand(const std::function<void()>& command);
  // Hides the window when a game went to the game screen; true then.
  bool LeaveToGameScreen();
  void StartTimer();
  void EndRunScope();
  int GameOfTile(int tile) const;
  bool Refused() const;  // beeps during a paused or running game

  int currentMonth_ = 4;
  int currentDay_ = 1;
  int firstOpenMonth_ = 0;
  int firstOpenDay_ = 0;
  bool gridRedrawing_ = false;
  bool skipNextActivate_ = false;
  // A date change leaves the focus on the calendar; the next mouse move over
  // the command panel takes it to the standings, off the calendar's keys.
  bool calendarFocusPending_ = false;
  bool nowPlayingShown_ = false;  // the next game's tile shows it is about to be played
  platform::ShownBusyPointer runPointer_;
  TileCache tileCache_;
  std::vector<int> tileGames_;  // TileGameList: the game of each tile
  std::map<int, int> gameTile_;
  std::vector<int> selectableTeams_;
  std::vector<int> favoriteTeamChoices_;
  std::unique_ptr<store::LeagueImageScope> runImage_;
  std::vector<int> highlightItems_;  // the news item of each Highlights slot
  std::map<int, QGridLayout*> newsSlots_;  // each Highlights slot: picture, headline, text

  QFrame* Frame2 = nullptr;
  QCalendarWidget* MonthView = nullptr;
  QLabel* LeagueNameLabel = nullptr;
  QLabel* DateLabel = nullptr;
  QLabel* SeasonCompleteLabel = nullptr;
  QLabel* StatusLabel = nullptr;
  platform::ControlArray<QPushButton> PlayDayCommand{"PlayDayCommand"};
  QPushButton* CancelCommand = nullptr;
  QPushButton* PauseCommand = nullptr;
  QComboBox* SelectTeamList = nullptr;
  QComboBox* FavoriteTeamList = nullptr;
  QCheckBox* OpeningCheck = nullptr;
  QCheckBox* PlayHumanGamesLastCheck = nullptr;
  QPushButton* AltTCommand = nullptr;
  QFrame* Frame4 = nullptr;
  QPushButton* PLAYCommand = nullptr;
  QListWidget* SelectList = nullptr;
  QListWidget* DeselectList = nullptr;
  QComboBox* UnselectTeamList = nullptr;
  QTimer* Timer1 = nullptr;

  QFrame* AutoplayOutsidePicture = nullptr;
  QWidget* AutoplayInsidePicture = nullptr;
  QScrollBar* AutoPlayScroll = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* LeagueLogoImage = nullptr;
  QFrame* ExtraLeagueAndDateLabelPicture = nullptr;  // the date banner under a short day's tiles
  QLabel* ExtraLeagueAndDateLabel = nullptr;
  platform::ControlArray<QFrame> GameShape{"GameShape"};
  platform::ControlArray<QFrame> VisitorShape{"VisitorShape"};
  platform::ControlArray<QFrame> HomeShape{"HomeShape"};
  platform::ControlArray<QPushButton> VisitorLabel{"VisitorLabel"};
  platform::ControlArray<QPushButton> HomeLabel{"HomeLabel"};
  platform::ControlArray<QPushButton> VisitorRecordLabel{"VisitorRecordLabel"};
  platform::ControlArray<QPushButton> HomeRecordLabel{"HomeRecordLabel"};
  platform::ControlArray<QPushButton> GamePlayCommand{"GamePlayCommand"};
  platform::ControlArray<QPushButton> GameAutoCommand{"GameAutoCommand"};
  platform::ControlArray<QPushButton> GameBoxCommand{"GameBoxCommand"};
  platform::ControlArray<QPushButton> VisitorGameCoachCommand{"VisitorGameCoachCommand"};
  platform::ControlArray<QPushButton> HomeGameCoachCommand{"HomeGameCoachCommand"};
  platform::ControlArray<QLabel> GameLabel{"GameLabel"};
  platform::ControlArray<QLabel> GameShapeVisitorImage{"GameShapeVisitorImage"};
  platform::ControlArray<QLabel> GameShapeHomeImage{"GameShapeHomeImage"};
  platform::ControlArray<QPushButton> DayNightLabel{"DayNightLabel"};

  QFrame* StandingsPicture = nullptr;
  platform::ControlArray<QTableWidget> StandingsGrid2019{"StandingsGrid2019"};
  QTableWidget* UpcomingGamesGrid = nullptr;
  QTabWidget* LeaderTab = nullptr;
  platform::ControlArray<QTableWidget> LeaderGrid{"LeaderGrid"};
  platform::ControlArray<QLabel> NewsHeadline{"NewsHeadline"};
  platform::ControlArray<QPushButton> NewsText{"NewsText"};
  platform::ControlArray<QLabel> NewsImage{"NewsImage"};
  // The leaders' photos: slot 0 on the Batting and Pitching tabs, 1 on Leaders.
  platform::ControlArray<QLabel> BatterLeaderImage{"BatterLeaderImage"};
  platform::ControlArray<QLabel> BattingLeaderImageLabel{"BattingLeaderImageLabel"};
  platform::ControlArray<QLabel> PitcherLeaderImage{"PitcherLeaderImage"};
  platform::ControlArray<QLabel> PitchingLeaderImageLabel{"PitchingLeaderImageLabel"};
  QTableView* DISPLAYgrid = nullptr;
  DayListModel* dayList_ = nullptr;
  NowPlayingFrame* nowPlaying_ = nullptr;  // `NowPlayingFrame` on the "Live" tab
  QPushButton* PauseRulesCommand = nullptr;  // the tab's "Pause Settings"

  platform::ControlArray<QAction> LeagueDisplaySubMenu{"LeagueDisplaySubMenu"};
  platform::ControlArray<QAction> ComputerVsComputerSubMenu{"ComputerVsComputerSubMenu"};
  QAction* TenMinuteTickerMenu = nullptr;
};

}  // namespace zephra::season
