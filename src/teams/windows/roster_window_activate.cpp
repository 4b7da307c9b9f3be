/*
 * Drives the roster screen's activation, its team and tab switches, its saved display options and
 * the ways in and out. The handlers share one pattern: they write the choice into shared state
 * (the cursor, the roster screen state, the setup record) and then call the display methods, which
 * take the side, team and tab from there rather than as arguments. State must therefore be set
 * before anything is drawn. `filling_` marks changes the code itself makes to the controls, so
 * that they are not taken for the user's clicks.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>

#include "game/services.h"
#include "game/state.h"
#include "loading/team_load.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/open/roster_limits.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/data_folders.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "teams/daily/daily_state.h"
#include "teams/daily/roster_date.h"
#include "teams/daily/roster_team_switch.h"
#include "teams/lineup_card/leave_roster.h"
#include "teams/roster/roster_session.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_colors.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

void BBROSTER::Form_Activate() {
  RosterScreenState& screen = RosterScreen();
  store::Cursors& cursor = store::Cursor();
  game::GameState& g = game::Game();
  store::SetPlayerPhotoFolder();
  // An internet client is put back on its own side at every activation, whatever side the cursor
  // was left on, and the team follows from the side.
  if (g.IsInternetClient && g.LocalInternetSide > 0) {
    cursor.CurrentSide = g.LocalInternetSide;
    cursor.CurrentTeam = store::Sides().SideTeam[cursor.CurrentSide];
  }
  if (cursor.CurrentSide == 3) return;
  game::Services().StopAutoPlay();
  // The quick return is good for one activation: the flag is dropped at once, the grid is redrawn,
  // and the date, team list and selected tab's panel stay as they were.
  if (screen.RosterQuickReturn) {
    screen.RosterQuickReturn = false;
    DisplayRosterGrid();
    return;
  }
  screen.RosterScreenLoading = false;
  DisplayManagerTab();
  findChild<QWidget*>("DoubleSwitchPicture")->setVisible(NeedsDoubleSwitch(cursor.CurrentSide));
  // Set before `FillTeamList`, which hides the team list while a game is in progress, so a client
  // cannot switch teams here.
  if (g.IsInternetClient) g.GameInProgress = true;
  store::SetRosterLimits();
  g.LineupEditedInGame = false;
  // The cursor's side is used as an index here, so the write is limited to sides 1 and 2.
  if (cursor.CurrentSide >= 1 && cursor.CurrentSide <= 2) g.Counts.BattingOrderPosition(cursor.CurrentSide, 10) = 1;
  store::LoadSetupFile();
  cursor.StatSet = 1;
  RenameBlankLineupNames(cursor.CurrentTeam);
  ApplyCommandStates();
  DisplayTeam();
  screen.SelectedPlayerSlot = 0;
  PickDisplayDate();
  screen.RosterEventsSuspended = true;
  UpdateCalendarDates();
  screen.RosterEventsSuspended = false;
  // Puts up the page of the tab kept in the screen state; `DisplayRosterGrid` further down fills
  // the grid but does not choose the page.
  ShowPanelOfTab(screen.CurrentTab);
  DisplayManagerSettings();
  ShowDateLabel(true);
  cursor.PlayerSlot = 0;
  FillTeamList();
  screen.RosterEventsSuspended = false;
  screen.RosterDateBusy = false;
  DisplayRosterGrid();
  // The history panel is filled after the grid, because `DisplayRosterGrid` also runs its sorting,
  // sizing and clearing on this tab.
  if (screen.CurrentTab == kTeamHistoryTab) DisplayTeamHistory();
  cursor.PlayerSlot = 0;
}

// A command may be a menu action, a widget or both under one object name, so both are looked up. A
// name that matches neither is passed over.
void BBROSTER::ApplyCommandStates() {
  for (const auto& [name, enabled] : RosterCommandStates()) {
    const QString objectName = platform::ToQString(name);
    if (auto* action = findChild<QAction*>(objectName)) action->setEnabled(enabled);
    if (auto* widget = findChild<QWidget*>(objectName)) widget->setEnabled(enabled);
  }
}

void BBROSTER::FillTeamList() {
  const std::vector<std::string> entries = FillRosterTeamList();
  // Clearing and refilling a combo box changes its current index, and `TEAMList_Click` ignores
  // that while `filling_` is up. The former value is put back rather than false, so a caller that
  // is itself filling keeps its guard.
  const bool wasFilling = filling_;
  filling_ = true;
  teamList_->clear();
  for (const std::string& entry : entries) teamList_->addItem(platform::ToQString(entry));
  // `TeamListTeams` runs parallel to the entries: position i holds the team number of row i. The
  // current team is found by number, not by its text.
  const std::vector<int>& teams = RosterScreen().TeamListTeams;
  for (std::size_t i = 0; i < teams.size(); ++i) {
    if (teams[i] == store::Cursor().CurrentTeam) teamList_->setCurrentIndex(static_cast<int>(i));
  }
  filling_ = wasFilling;
  const bool noGame = !game::Game().GameInProgress;
  teamList_->setEnabled(noGame);
  teamList_->setVisible(noGame);
}

void BBROSTER::ShowDateLabel(bool activation) {
  const RosterDateText label = RosterDateLabel(activation ? DateLabelMoment::Activation : DateLabelMoment::TeamSwitch);
  dateLabel_->setText(platform::ToQString(label.Text));
  SetControlColors(dateLabel_, label.Fore, label.Back);
}

// `index` is a row of the team list. The switch comes before the displays, since they read the new
// team from the cursor. The card is drawn separately at the end because tabs without the grid skip
// `DisplayRosterGrid`, which would otherwise draw it.
void BBROSTER::TEAMList_Click(int index) {
  if (game::Game().GameInProgress || filling_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lineupList_->clear();
  SwitchRosterTeam(index);
  DisplayTeam();
  DisplayManagerSettings();
  ShowPanelOfTab(RosterScreen().CurrentTab);
  if (ShowsRosterGrid(RosterScreen().CurrentTab)) DisplayRosterGrid();
  ShowDateLabel(false);
  DisplayLineupCard();
  QApplication::restoreOverrideCursor();
}

// Qt reports a tab change only when the index really changes, so asking for the tab already in
// front sets nothing off.
void BBROSTER::SelectTab(std::string_view caption) {
  for (int tab = 0; tab < kRosterTabCount; ++tab) {
    if (kRosterTabCaptions[static_cast<std::size_t>(tab)] == caption) tabs_->setCurrentIndex(tab);
  }
}

// Any tab without a page of its own falls back to the grid page, so a new tab shows the grid
// unless it gets a branch here.
void BBROSTER::ShowPanelOfTab(int tab) {
  zlist_->setVisible(ShowsRosterGrid(tab));
  QWidget* page = gridPage_;
  if (tab == kManagerTab) {
    page = managerPage_;
  } else if (tab == kTeamTab) {
    page = teamPage_;
  } else if (tab == kTeamHistoryTab) {
    page = historyPage_;
  } else if (tab == kBoxTab) {
    page = boxPage_;
  }
  // The other pages sit in their scrollers (page, viewport, scroller).
  pages_->setCurrentWidget(page == gridPage_ ? page : page->parentWidget()->parentWidget());
}

void BBROSTER::SSTab1_Click(int tab) {
  RosterScreenState& screen = RosterScreen();
  // Only the window is hidden here; the rest of the switch still runs, so the tab is stored and
  // its panel filled for the next show.
  if (game::Game().LineupEditedInGame && isVisible()) hide();
  screen.CurrentTab = tab;
  store::Setup().RosterTab = static_cast<std::uint8_t>(tab);
  store::SaveSetupFile();
  screen.RosterTabChanged = true;
  // These two flags cover the drawing below and are dropped at the end of the method. A return
  // added in between would leave them up for later displays.
  screen.DailyDisplayHold = true;
  Daily().SkipDailyStartersOnce = true;
  photoBox_->setVisible(MayShowPhotoStrip(tab) && store::Setup().RosterPhotos != 0);
  ShowPanelOfTab(tab);
  if (tab == kTeamHistoryTab) {
    DisplayTeamHistory();
  } else if (tab == kBoxTab) {
    DisplayGames();
  } else if (tab == kManagerTab) {
    DisplayManagerTab();
  } else if (tab == kTeamTab) {
    DisplayTeamTab();
  } else {
    DisplayRosterGrid();
    DisplayManagerSettings();
  }
  ClearSelection();
  screen.DailyDisplayHold = false;
  Daily().SkipDailyStartersOnce = false;
}

// Both slots go to 0 together with the card. If `SelectedPlayerSlot` kept its value, the next
// mouse move over the grid would float the card again.
void BBROSTER::ClearSelection() {
  store::Cursor().PlayerSlot = 0;
  RosterScreen().SelectedPlayerSlot = 0;
  HideCard();
}

void BBROSTER::PhotosCheck_Click() {
  // Stored before the redraw, because `DisplayRosterGrid` sets the check box and the photo strip
  // from this setting.
  store::Setup().RosterPhotos = photosCheck_->isChecked() ? 1 : 0;
  store::SaveSetupFile();
  DisplayRosterGrid();
  ClearSelection();
}

void BBROSTER::DisplayCheck_Click() {
  store::Setup().RosterDisplayOption = displayCheck_->isChecked() ? 1 : 0;
  store::SaveSetupFile();
  RosterScreen().RosterTabChanged = true;
  Daily().SkipDailyStartersOnce = true;
  DisplayRosterGrid();
  DisplayManagerSettings();
  Daily().SkipDailyStartersOnce = false;
}

void BBROSTER::Zlist_Click(int index) {
  // The setting counts from 1 and the list from 0: the first entry is stored as 1, the third as 3.
  store::Setup().RosterZChoice = static_cast<std::uint8_t>(index + 1);
  store::SaveSetupFile();
  DisplayRosterGrid();
}

void BBROSTER::Command1_Click() {
  if (auto* note = findChild<QWidget*>("PlayerNoteFrame")) note->hide();
  // A refused check leaves the roster open with its selection untouched.
  if (ConfirmRosterOk()) EXITROSTER_Click();
}

// Leaving hides the window and does not destroy it, so the selection is cleared here or it would
// still stand at the next show. When `ExitRoster` answers false, nothing changes.
void BBROSTER::EXITROSTER_Click() {
  if (ExitRoster()) {
    ClearSelection();
    hide();
  }
}

// During a game the close is refused with a beep; otherwise it takes the same path as the exit
// command.
bool BBROSTER::Form_QueryUnload() {
  if (game::Game().GameInProgress) {
    RosterScreen().RosterDateBusy = false;
    QApplication::beep();
    return false;
  }
  EXITROSTER_Click();
  return true;
}

void ShowBBROSTER() { platform::RunModal(&BBROSTER::Instance()); }

void ShowBBROSTER(const std::function<void()>& activateOpener) {
  platform::RunModal(&BBROSTER::Instance(), activateOpener);
}

// Outside a game the roster opens on side 1 for the team last shown, or the
// first team of the league.
void OpenBBROSTER() {
  store::Cursors& cursor = store::Cursor();
  game::GameState& g = game::Game();
  // Cleared before the window opens, since the team list and the close check both go by
  // `GameInProgress`.
  g.GameInProgress = false;
  g.GameUnderWay = false;
  g.Counts.BattingOrder = {};
  g.Counts.BattingOrderPosition = {};
  g.Counts.Fielders = {};
  int team = cursor.CurrentTeam;
  // The team last shown is dropped when it has no league or a blank city. `FillRosterTeamList` is
  // called here for the team numbers it leaves in `TeamListTeams`; with none there, no window
  // opens.
  if (store::TeamLeagueByNumber(team) == 0 || store::Teams(team).City.Str().empty()) {
    FillRosterTeamList();
    const std::vector<int>& teams = RosterScreen().TeamListTeams;
    if (teams.empty()) return;
    team = teams.front();
  }
  // The team is loaded on side 1 and the cursor pointed at it before the modal run, whose
  // activation reads both.
  loading::LoadTeam(team, 1);
  store::PointCursorAt(team, 1);
  platform::RunModal(&BBROSTER::Instance());
}

}  // namespace zephra::teams
