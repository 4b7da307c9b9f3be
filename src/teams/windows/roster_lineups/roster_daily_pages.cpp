/*
 * Adds the daily lineups page, the daily starters page and the menu for clearing daily lineups to
 * the roster window. User actions go to functions that change the stored data; when these report a
 * change, the page or the window is redrawn from that data. The roster date is held in
 * `store::League()` as month and day, and the calendar merely mirrors it. Because filling a
 * control can look like a user's choice, `filling_` and signal blockers mark the program's own
 * updates.
 */
#include "teams/windows/roster_lineups/roster_daily_pages.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <memory>

#include "game/state.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_showing.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/team_load/saved_lineup_slots.h"
#include "teams/daily/daily_lineups.h"
#include "teams/daily/daily_starters.h"
#include "teams/daily/roster_date.h"
#include "teams/daily/starter_generation.h"
#include "teams/roster/roster_session.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/roster_colors.h"
#include "teams/windows/roster_lineups/roster_daily_start_grid.h"
#include "teams/windows/roster_manager_install.h"
#include "teams/windows/roster_team_header.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

namespace {

template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// Builds a valid date even from unset values. A season outside 1 to 9999 becomes 2001 and a month
// outside 1 to 12 becomes April. The day is clamped to the month's length: February 30 in 2001
// gives February 28, and day 0 gives the 1st.
QDate RosterQDate() {
  const int team = store::Cursor().CurrentTeam;
  const int season = store::IsTeamNumber(team) ? store::Teams(team).Season : 0;
  const int year = season >= 1 && season <= 9999 ? season : 2001;
  const store::LeagueTables& league = store::League();
  const int month = league.SelectedMonth >= 1 && league.SelectedMonth <= 12 ? league.SelectedMonth : 4;
  QDate date(year, month, 1);
  return date.addDays(std::clamp(league.SelectedDay, 1, date.daysInMonth()) - 1);
}

// The player card, the report window or the game window is showing: the
// roster date stays while one of them reads it.
bool DateHeldByOtherWindow() { return platform::AnyWindowShowing({"BBPLAYER", "BBSTATREPORT", "BBPLAYGAME"}); }

}  // namespace

// As a child of the window this object is deleted with it, so `window_` stays valid for the
// handlers.
RosterDailyPages::RosterDailyPages(BBROSTER& window) : QObject(&window), window_(window) {
  BuildLineupsPage();
  BuildStartersPage();
  BuildMenu();
}

void RosterDailyPages::BuildLineupsPage() {
  auto* page = new QWidget(&window_);
  auto* column = new QVBoxLayout(page);
  column->addWidget(Named(new QLabel(page), "DailyLineupsTeamLabel"));
  column->addWidget(new QLabel("Click Game To Modify Daily Lineup", page));
  games_ = Named(new QListWidget(page), "DailyLineupGameList");
  games_->setFont(QFont("Monospace"));
  column->addWidget(games_, 1);
  auto* lists = new QHBoxLayout();
  lineup_ = Named(new QListWidget(page), "DailyLineupList");
  lineup_->setFont(QFont("Monospace"));
  positions_ = Named(new QListWidget(page), "DailyPositionList");
  positions_->setMaximumWidth(60);
  // Abbreviations are taken from index 1 up, so row 0 of the list is position 1; the click handler
  // adds the 1 back.
  for (int position = 1; position <= 10; ++position) {
    positions_->addItem(platform::ToQString(narration::kPositionAbbreviations[static_cast<std::size_t>(position)]));
  }
  lists->addWidget(lineup_, 1);
  lists->addWidget(positions_);
  column->addLayout(lists, 1);
  assignLabel_ = Named(new QLabel("Assign Saved Lineup For Date", page), "LoadLineupForDateLabel");
  column->addWidget(assignLabel_);
  savedLineups_ = Named(new QComboBox(page), "LoadLineupForDateList");
  column->addWidget(savedLineups_);
  dateFrame_ = Named(new QGroupBox("Date", page), "DailyLineupsFrame");
  auto* frame = new QVBoxLayout(dateFrame_);
  calendar_ = Named(new QCalendarWidget(dateFrame_), "MonthView");
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  frame->addWidget(calendar_);
  auto* buttons = new QHBoxLayout();
  loadDate_ = Named(new QPushButton("Load Lineup For Date", dateFrame_), "LoadDateCommand");
  saveDate_ = Named(new QPushButton("Save Lineup For Date", dateFrame_), "SaveDateCommand");
  buttons->addWidget(loadDate_);
  buttons->addWidget(saveDate_);
  frame->addLayout(buttons);
  column->addWidget(dateFrame_);
  PlaceOnPage(window_.ManagerTabPage("Daily Lineups"), page);
  ShowLineupsCaptions(window_);

  connect(games_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Filling the list can move its current row, which must not count as choosing a game. Row -1
    // means no game is current.
    if (filling_ || row < 0) return;
    if (const std::optional<std::string> caption = ChooseDailyGame(row)) {
      assignLabel_->setText(platform::ToQString(*caption));
      // A newly chosen game starts with no spot selected.
      ShowLineup(-1);
    }
  });
  connect(lineup_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const int row = lineup_->row(item);
    // `EnterDailyPlayer` counts spots from 1, `ShowLineup` rows from 0. The row is kept so that a
    // position can be picked for the same spot next.
    if (EnterDailyPlayer(row + 1)) ShowLineup(row);
  });
  connect(positions_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The position applies to the selected lineup row: row 2 and position row 5 give spot 3 and
    // position 6. With no row selected, `currentRow` is -1 and the spot passed on is 0.
    const int spot = lineup_->currentRow() + 1;
    if (SetDailyPosition(spot, positions_->row(item) + 1)) ShowLineup(spot - 1);
  });
  // `activated` comes from the user's choice alone, also when the same entry is picked again, so
  // refilling the list assigns nothing.
  connect(savedLineups_, &QComboBox::activated, this, [this](int index) {
    if (AssignSavedLineupForDate(index + 1, platform::FromQString(savedLineups_->itemText(index)))) ShowLineup(-1);
  });
  connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] { CalendarChanged(); });
  connect(calendar_, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
    // Paging to another month selects its first day, and that selection then runs
    // `CalendarChanged`. If the selected date already lies in the month shown, the page has
    // followed the selection and nothing is left to do.
    if (!filling_ && calendar_->selectedDate().month() != month) calendar_->setSelectedDate(QDate(year, month, 1));
  });
  connect(loadDate_, &QPushButton::clicked, this, [this] {
    LoadLineupForDate();
    // A loaded lineup replaces the card, so both the card and the grid are drawn again.
    window_.DisplayLineupCard();
    window_.DisplayRosterGrid();
  });
  connect(saveDate_, &QPushButton::clicked, this, [this] {
    RosterSaveDailyLineup();
    window_.DisplayManagerSettings();
  });
}

void RosterDailyPages::BuildStartersPage() {
  auto* page = new QWidget(&window_);
  auto* column = new QVBoxLayout(page);
  column->addWidget(new QLabel("Double-click to enter starting pitcher. Right-click to clear choice.", page));
  starters_ = new DailyStartGrid(page);
  column->addWidget(starters_, 1);
  auto* buttons = new QHBoxLayout();
  auto* clear = Named(new QPushButton("Clear Starter Grid", page), "ClearStarterCommand");
  auto* generate = Named(new QPushButton("Computer Generate", page), "ComputerGenerateCommand");
  buttons->addWidget(clear);
  buttons->addWidget(generate);
  column->addLayout(buttons);
  PlaceOnPage(window_.ManagerTabPage("Daily Starters"), page);

  // The grid reports clicks through callbacks rather than Qt signals. As in the handlers below,
  // the window is refreshed only when the edit reports a change.
  starters_->DoubleClicked = [this](int row, int column) {
    if (EnterDailyStarter(row, column)) window_.DisplayManagerSettings();
  };
  starters_->Pressed = [this](int row, int column, MouseButton button) {
    // The left button does nothing here; entering a starter takes a double-click.
    if (button == MouseButton::Right && RemoveDailyStarterOfRow(row, column)) window_.DisplayManagerSettings();
  };
  connect(clear, &QPushButton::clicked, this, [this] {
    if (ClearStarterGrid()) window_.DisplayManagerSettings();
  });
  connect(generate, &QPushButton::clicked, this, [this] {
    if (ComputerGenerateStarters()) window_.DisplayManagerSettings();
  });
}

// The "Manager" menu is shared by its object name: one that already exists is extended, otherwise
// it is created here under the name by which it can be found.
void RosterDailyPages::BuildMenu() {
  QMenu* manager = window_.Menus()->findChild<QMenu*>("ManagerMenu");
  if (manager == nullptr) {
    manager = window_.Menus()->addMenu("Manager");
    manager->setObjectName("ManagerMenu");
  }
  QMenu* clear = manager->addMenu("Clear Daily Lineups");
  clear->setObjectName("ClearDailyLineupsMenu");
  const auto entry = [this, clear](const char* caption, const char* name, DailyClearKind kind) {
    QAction* action = clear->addAction(caption);
    action->setObjectName(name);
    // The handler outlives `entry`, so it holds `kind` by value.
    connect(action, &QAction::triggered, this, [this, kind] {
      if (ClearDailyLineups(kind)) window_.DisplayManagerSettings();
    });
  };
  entry("Clear Position Players And Pitchers", "ClearDailyLineups", DailyClearKind::All);
  entry("Clear Position Players", "ClearDailyPositionPlayersMenu", DailyClearKind::PositionPlayers);
  entry("Clear Pitchers", "ClearDailyPitchersMenu", DailyClearKind::Pitchers);
}

// Redraws both pages from the stored data. `ListGames` empties the shown lineup, so a game has to
// be chosen again after a refresh.
void RosterDailyPages::Refresh() {
  ShowRosterDate();
  FillSavedLineups();
  ShowStarters();
  ListGames();
}

void RosterDailyPages::ShowRosterDate() {
  const RosterDateCaptions captions = DateCaptions();
  dateFrame_->setTitle(platform::ToQString(captions.Frame));
  loadDate_->setText(platform::ToQString(captions.Load));
  saveDate_->setText(platform::ToQString(captions.Save));
  const game::GameState& g = game::Game();
  // The frame with the load and save buttons is disabled only when both flags are set; with
  // `GameInProgress` alone the buttons stay usable and just the calendar is locked.
  dateFrame_->setEnabled(!(g.GameInProgress && g.GameUnderWay));
  // In a game the roster date is the game's: the card may be loaded from and
  // saved to it, but no other date is picked.
  calendar_->setEnabled(!g.GameInProgress);
  // Moving the calendar would otherwise emit its change signals and be taken for the user picking
  // a date. `filling_` makes the handlers ignore the move as well.
  const QSignalBlocker block(calendar_);
  filling_ = true;
  calendar_->setSelectedDate(RosterQDate());
  filling_ = false;
  // Remembered for the next change, when `SettleCalendarDate` needs the month shown before it.
  shownMonth_ = calendar_->selectedDate().month();
}

void RosterDailyPages::FillSavedLineups() {
  const int team = store::Cursor().CurrentTeam;
  if (!store::IsTeamNumber(team)) return;
  const QSignalBlocker block(savedLineups_);
  savedLineups_->clear();
  // The slots are counted before the entries are asked for. Keep the two calls in this order.
  store::CountSavedLineupSlots();
  for (const std::string& entry : SavedLineupEntries(team, store::Cursor().CurrentSide)) {
    savedLineups_->addItem(platform::ToQString(entry));
  }
}

void RosterDailyPages::ListGames() {
  const std::optional<DailyGameList> list = ListDailyLineupGames();
  // No list means the page stays as it is, including its enabled state.
  if (!list) return;
  filling_ = true;
  games_->clear();
  // The lineup shown belonged to a game of the old list, and no game is chosen in the new one.
  lineup_->clear();
  for (const std::string& row : list->Rows) games_->addItem(platform::ToQString(row));
  filling_ = false;
  games_->setEnabled(list->Enabled);
  lineup_->setEnabled(list->Enabled);
  savedLineups_->setEnabled(list->Enabled);
  // An empty caption leaves the present label text alone.
  if (!list->LoadLabelCaption.empty()) assignLabel_->setText(platform::ToQString(list->LoadLabelCaption));
}

// Redraws the lineup of the chosen game. `keepRow` counts from 0, and -1 leaves no row selected.
void RosterDailyPages::ShowLineup(int keepRow) {
  const auto rows = DisplayDailyLineup();
  if (!rows) return;
  lineup_->clear();
  for (const std::string& row : *rows) lineup_->addItem(platform::ToQString(row));
  // Clearing the list lost the current row; without restoring it, the next click on a position
  // would refer to spot 0.
  if (keepRow >= 0) lineup_->setCurrentRow(keepRow);
}

void RosterDailyPages::ShowStarters() {
  if (const std::optional<CellGrid> grid = DisplayDailyStarters()) starters_->ShowCells(*grid);
}

void RosterDailyPages::CalendarChanged() {
  // Changes made by the program, or arriving while the roster window isn't marked visible, must
  // not move the league's date.
  if (filling_ || !RosterScreen().WindowVisible) return;
  const QDate date = calendar_->selectedDate();
  store::LeagueTables& league = store::League();
  // Only month and day are compared, since the stored date has no year.
  if (date.month() == league.SelectedMonth && date.day() == league.SelectedDay) return;
  // Only a league club (1..80) keeps a roster date; for another the
  // calendar goes back to the date in use.
  const int team = store::Cursor().CurrentTeam;
  if (DateHeldByOtherWindow() || team < 1 || team > 80) {
    // The stored date hasn't been touched yet, so showing it again undoes the pick in the
    // calendar.
    ShowRosterDate();
    return;
  }
  // What gets stored is the day `SettleCalendarDate` returns, which need not be the one clicked;
  // `AfterDateChange` then moves the calendar to it.
  const store::SeasonDay settled = SettleCalendarDate({date.month(), date.day()}, shownMonth_);
  league.SelectedMonth = settled.Month;
  league.SelectedDay = settled.Day;
  AfterDateChange();
  // The card is where the date's lineup is made next.
  if (auto* card = window_.findChild<QWidget*>("LineupList"); card != nullptr && card->isVisible()) card->setFocus();
}

// Expects the new month and day to be in the league tables already. `ShowRosterDate` reads them
// back, which also brings `shownMonth_` up to date.
void RosterDailyPages::AfterDateChange() {
  UpdateCalendarDates();
  ShowRosterDate();
  const RosterDateText label = RosterDateLabel(DateLabelMoment::CalendarChange);
  // The label belongs to the window and is looked up by name; if it is absent, the rest of the
  // update still runs.
  if (auto* today = window_.findChild<QLabel*>("TodaysDateLabel")) {
    today->setText(platform::ToQString(label.Text));
    SetControlColors(today, label.Fore, label.Back);
  }
  if (!game::Game().GameInProgress) window_.DisplayRosterGrid();
  // The player chosen under the old date is deselected, after the grid has been redrawn.
  store::Cursor().PlayerSlot = 0;
}

// Returns the pages of a window, building them at the first call, so repeated calls don't add the
// tabs and menu entries twice.
RosterDailyPages& DailyPagesOf(BBROSTER& window) {
  static std::map<BBROSTER*, RosterDailyPages*> placed;
  // `operator[]` inserts a null pointer for a new window, and the reference lets the assignment
  // below fill that entry directly.
  RosterDailyPages*& pages = placed[&window];
  if (pages == nullptr) {
    pages = new RosterDailyPages(window);
    // The entry must go with its window. Otherwise a later window at the same address would be
    // given a pointer to deleted pages. The pointer serves as a key alone here and is not
    // dereferenced; the pages themselves are deleted by Qt as the window's child.
    QObject::connect(&window, &QObject::destroyed, [key = &window] { placed.erase(key); });
  }
  return *pages;
}

}  // namespace zephra::teams
