#pragma once

#include <QWidget>
#include <functional>
#include <string_view>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QTableView;

namespace zephra::teams {

class RosterGridModel;

// `BBROSTER`, "Team Roster": the roster, lineup card and manager settings of
// the team loaded on side `CurrentSide`. Loaded once and then shown and
// hidden; every show runs the activation.
class BBROSTER : public QWidget {
 public:
  // The one window, created at its first use.
  static BBROSTER& Instance();
  // The window when it has been created, else nullptr.
  static BBROSTER* Existing();
  ~BBROSTER() override;

  void Form_Activate();
  void TEAMList_Click(int index);
  void SSTab1_Click(int tab);
  // The tab whose caption is `caption`; nothing for an unknown caption.
  void SelectTab(std::string_view caption);

  void DisplayRosterGrid();
  // After a change to one player: his row and the lineup card only.
  void RefreshRosterRow(int slot);
  void DisplayTabHints();
  // The roster count line; the Team tab's shows the pitcher limit too.
  void ShowRosterCountLabel(bool withPitcherLimit = false);
  void DisplayLineupCard();

  // `ascending`: the right button, which sorts ascending.
  void RosterGridHeader_Click(int column, bool ascending = false);
  void RosterGrid_EnterCell(int row);
  void RosterGrid_MouseDown(int row, Qt::MouseButton button, QPoint globalPos);
  void RosterGrid_MouseMove(int row, QPoint pos);
  void RosterGrid_Click(int row);
  void RosterGrid_DblClick(int row);
  void PhotosCheck_Click();
  void DisplayCheck_Click();
  void Zlist_Click(int index);
  // "Ok": the card's checks, then "Exit Roster".
  void Command1_Click();
  void EXITROSTER_Click();
  // `Form_QueryUnload`: whether the window may close.
  bool Form_QueryUnload();

  // Enables each command as the situation and the side allow.
  void ApplyCommandStates();

  // The panels of the other tabs, refreshed from the side's tables.
  void DisplayManagerSettings();
  void DisplayManagerTab();
  void DisplayTeam();
  void DisplayGames();
  void DisplayTeamTab();
  void DisplayTeamHistory();

  // The places of the panels outside the roster grid: the pages of the
  // "Manager", "Team", "Team History" and "Box" tabs, and the pages of the
  // manager tab strip `SSTab2` by caption.
  QWidget* ManagerPage() const { return managerPage_; }
  QWidget* TeamPage() const { return teamPage_; }
  QWidget* TeamHistoryPage() const { return historyPage_; }
  QWidget* BoxPage() const { return boxPage_; }
  QWidget* ManagerTabPage(std::string_view caption) const;
  QMenuBar* Menus() const { return menuBar_; }
  QMenu* PlayerMenu() const { return playerMenu_; }
  QTableView* Grid() const { return grid_; }
  RosterGridModel& GridModel() const { return *model_; }
  // The grid row of roster slot `slot`, -1 when not listed.
  int RowOfSlot(int slot) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  BBROSTER();
  void Form_Load();
  void BuildTopRow(QWidget* parent);
  void BuildTabs(QWidget* parent);
  void BuildCard(QWidget* parent);
  void BuildMenus();
  void ShowPanelOfTab(int tab);
  void ShowDateLabel(bool activation);
  void FillTeamList();
  void SizeGridColumns();
  void HideCard();
  void PlaceCard(QPoint inViewport);
  void ShowHint(std::int16_t& seen, const char* text, const char* title);
  void ClearSelection();
  void PlaceCardsButton();

  QMenuBar* menuBar_ = nullptr;
  QMenu* playerMenu_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cardsButton_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QWidget* gridPage_ = nullptr;
  QWidget* managerPage_ = nullptr;
  QWidget* teamPage_ = nullptr;
  QWidget* historyPage_ = nullptr;
  QWidget* boxPage_ = nullptr;
  QTabWidget* managerTabs_ = nullptr;
  QTableView* grid_ = nullptr;
  RosterGridModel* model_ = nullptr;
  QComboBox* teamList_ = nullptr;
  QComboBox* zlist_ = nullptr;
  QCheckBox* photosCheck_ = nullptr;
  QCheckBox* displayCheck_ = nullptr;
  QLabel* playerLabel_ = nullptr;
  QLabel* dateLabel_ = nullptr;
  QListWidget* lineupList_ = nullptr;
  QListWidget* positionList_ = nullptr;
  QLabel* valueLabel_ = nullptr;
  QLabel* oppLabel_ = nullptr;
  QFrame* dragPicture_ = nullptr;
  QLabel* dragImage_ = nullptr;
  QLabel* dragLabel_ = nullptr;
  QWidget* photoBox_ = nullptr;
  bool filling_ = false;
};

// The roster screen as the game window opens it, modally, for the side in
// `CurrentSide`: the user sets its lineup; leaving lets the game go on.
void ShowBBROSTER();
// The same; the game window's activation, `activateOpener`, runs once the
// roster screen has closed.
void ShowBBROSTER(const std::function<void()>& activateOpener);

}  // namespace zephra::teams
