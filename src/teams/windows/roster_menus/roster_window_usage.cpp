/*
 * Adds the usage commands to the roster window's menus and builds the rules frame and rest legends
 * below its grid. Installation creates the widgets hidden and gives them object names;
 * ShowUsageFrame later finds them by those names and fills them from the shared view state, so a
 * renamed widget silently stops updating. The player commands pass their slot through the shared
 * cursor and a shared window request instead of arguments. That makes the order of setting,
 * opening and clearing matter in each of them.
 */
#include "teams/windows/roster_menus/roster_window_usage.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "game/state.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_text.h"
#include "reports/windows/saving/csv_window.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/state/cursors.h"
#include "teams/roster/roster_state.h"
#include "teams/roster_views/usage_alerts.h"
#include "teams/roster_views/view_state.h"
#include "teams/windows/roster_menus/edit_epc_window.h"
#include "teams/windows/player_window.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

namespace {

// Reuses a menu that already has this object name, so the order in which menus are installed does
// not matter, except that the first caller's title is the one that stays.
QMenu* MenuNamed(QMenuBar* bar, const char* name, const char* title) {
  if (auto* menu = bar->findChild<QMenu*>(name)) return menu;
  QMenu* menu = bar->addMenu(title);
  menu->setObjectName(name);
  return menu;
}

// Adds the action without connecting it; the caller ties the returned action's signal to its
// handler.
QAction* AddCommand(QMenu* menu, const char* name, const char* text) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  return action;
}

// Returns the label so that a caller can hide it in the same statement. Labels made without text
// start blank and get theirs from ShowUsageFrame.
QLabel* AddLabel(QWidget* parent, QLayout* layout, const char* name, const char* text = "") {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  layout->addWidget(label);
  return label;
}

// Gives up without building anything if the grid page or its layout does not exist yet, so the
// page must be set up before the commands are installed. Legends and frame are appended to that
// layout, which places them after what it already holds.
void BuildFrame(BBROSTER& window) {
  auto* page = window.findChild<QWidget*>("RosterGridPage");
  if (page == nullptr || page->layout() == nullptr) return;
  auto* legends = new QWidget(page);
  legends->setObjectName("RestLegends");
  auto* row = new QHBoxLayout(legends);
  row->setContentsMargins(0, 0, 0, 0);
  AddLabel(legends, row, "RestDayLabel", "Rest = Needs a day off.")->hide();
  AddLabel(legends, row, "CatcherRestLabel", "C! = Catcher needs a day off.")->hide();
  AddLabel(legends, row, "ShortRestLabel", "S = Short rest,  less effective.")->hide();
  row->addStretch(1);
  page->layout()->addWidget(legends);
  auto* frame = new QFrame(page);
  frame->setObjectName("UsageDetailsFrame");
  frame->setFrameShape(QFrame::Box);
  auto* column = new QVBoxLayout(frame);
  AddLabel(frame, column, "UsageDetailsTitle", "League Usage Rules");
  AddLabel(frame, column, "PlayoffUsageLabel", " Playoffs ")->hide();
  AddLabel(frame, column, "BattingUsagePenaltiesStartLabel");
  AddLabel(frame, column, "PitchingUsagePenaltiesStartLabel");
  AddLabel(frame, column, "PitchingUsageGamesStartedPenaltyLabel");
  AddLabel(frame, column, "ScheduledGamesForThisTeamLabel");
  // These fixed explanation lines share one object name, which works because they are never looked
  // up or changed later.
  for (const char* text : {"Pace %: Replay pace based on schedule length and usage rules.",
                           "Real %: Replay usage percentage of real life.",
                           "U! = Current pace will exceed usage penalties.",
                           "To Go: Remaining PA/AB, IP/BF, or GS before penalties start.",
                           "Note: Batters may be subject to Left/Right usage penalties."}) {
    AddLabel(frame, column, "UsageDetailsText", text);
  }
  frame->hide();
  page->layout()->addWidget(frame);
}

// The report is written for the current side first and only then routed; the router call itself is
// given neither the side nor the text.
void UsageAlerts() {
  WriteUsageAlertsReport(store::Cursor().CurrentSide);
  reports::Report().ReportKind = "";
  reports::StatReportXXX();
}

// Opens the player window on its manager tab for one slot. The cursor receives the slot even when
// it is out of range, but then no window opens.
void OpenUsageCard(int slot) {
  store::Cursor().PlayerSlot = slot;
  if (slot < 1 || slot > store::kRosterSlots) return;
  gamescreen::PlayerWindowRequest& request = gamescreen::Substitutions().PlayerWindow;
  // Clears whatever an earlier opening left in the shared request, so only the two fields set here
  // apply. The second reset, after the window call returns, keeps OpenCardOnManagerTab from
  // carrying over to the next opening.
  request = gamescreen::PlayerWindowRequest{};
  request.SelectedPlayerSlot = slot;
  request.OpenCardOnManagerTab = true;
  ShowBBPLAYER();
  request = gamescreen::PlayerWindowRequest{};
}

void PlayerUsageAndAvailability() {
  RosterScreenState& screen = RosterScreen();
  // Works only on tabs up to 5 with at least one listed player; ListSlotMap.front() below would be
  // invalid on an empty list.
  if (screen.CurrentTab > 5 || screen.ListSlotMap.empty()) {
    platform::CurrentDialogs().ShowMessage("Please Select A Roster Display!", "Invalid Choice!");
    return;
  }
  // Takes the first player of the list, not the highlighted one, and makes that player the
  // selection.
  const int slot = screen.ListSlotMap.front();
  screen.SelectedPlayerSlot = slot;
  OpenUsageCard(slot);
}

// Shows the card of the highlighted player, then drops the selection: both slot values go to 0,
// the drag picture is hidden and the player menu leaves the menu bar. A further call without a new
// selection therefore stops at the range check.
void PlayerUsage(BBROSTER& window) {
  RosterScreenState& screen = RosterScreen();
  const int slot = screen.SelectedPlayerSlot;
  if (slot < 1 || slot > store::kRosterSlots) {
    platform::CurrentDialogs().ShowMessage("You must highlight a player to delete!", "No player highlighted!");
    return;
  }
  OpenUsageCard(slot);
  store::Cursor().PlayerSlot = 0;
  screen.SelectedPlayerSlot = 0;
  if (auto* card = window.findChild<QWidget*>("DragPicture")) card->hide();
  window.PlayerMenu()->menuAction()->setVisible(false);
}

void EditTodaysEpc(BBROSTER& window) {
  const int slot = RosterScreen().SelectedPlayerSlot;
  // An empty optional means the edit is allowed. A refusal brings its own message and title and
  // leaves the cursor untouched.
  if (const auto refusal = EditEpcRefusal(slot)) {
    platform::CurrentDialogs().ShowMessage(refusal->Message, refusal->Title);
    return;
  }
  store::Cursor().PlayerSlot = slot;
  ShowBBEditEPC();
  // Only this player's row is redrawn, as the edit concerned a single slot.
  window.RefreshRosterRow(slot);
}

void DayOff(BBROSTER& window) {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  // The game test comes before the question, so the user is not asked to confirm something that
  // cannot run. After a yes, the grid and the manager settings are both redrawn from the changed
  // rest data.
  if (game::Game().GameInProgress) {
    dialogs.ShowMessage("This function is not available during a game!", "This function is not available during a game!");
    return;
  }
  if (!dialogs.AskYesNo("Rest all pitchers one day?", "Rest all pitchers one day?")) return;
  RestAllPitchersOneDay(store::Cursor().CurrentSide);
  window.DisplayRosterGrid();
  window.DisplayManagerSettings();
}

// The daily starters grid's cells, row 0 its titles; none while the grid
// is not on the window.
std::vector<std::vector<std::string>> DailyStartCells(BBROSTER& window) {
  // Reads the display text through the view's model, so the result does not depend on which
  // concrete model the grid uses. A grid of 5 starters and 7 columns gives 6 rows of 7 cells, the
  // titles first.
  std::vector<std::vector<std::string>> rows;
  auto* grid = window.findChild<QAbstractItemView*>("DailyStartGrid");
  if (grid == nullptr || grid->model() == nullptr) return rows;
  const QAbstractItemModel& model = *grid->model();
  std::vector<std::string> titles;
  for (int c = 0; c < model.columnCount(); ++c) {
    titles.push_back(platform::FromQString(model.headerData(c, Qt::Horizontal).toString()));
  }
  rows.push_back(std::move(titles));
  for (int r = 0; r < model.rowCount(); ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < model.columnCount(); ++c) {
      cells.push_back(platform::FromQString(model.index(r, c).data().toString()));
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

}  // namespace

// Meant to run once per window: menus are found again by name, but a second call would add every
// action and the frame a second time.
void InstallUsageCommands(BBROSTER& window) {
  QMenuBar* bar = window.Menus();
  QMenu* manager = MenuNamed(bar, "ManagerMenu", "Manager");
  QObject::connect(AddCommand(manager, "UsageAlertsMenu", "Usage Alerts"), &QAction::triggered, &window, UsageAlerts);
  QObject::connect(AddCommand(manager, "PLAYERUSAGEMENU", "Player Usage And Availability"), &QAction::triggered,
                   &window, PlayerUsageAndAvailability);
  QMenu* player = window.PlayerMenu();
  QObject::connect(AddCommand(player, "PLAYERUSAGE", "Usage"), &QAction::triggered, &window,
                   [&window] { PlayerUsage(window); });
  QObject::connect(AddCommand(player, "EditTodaysEPC", "Edit Today's Epc"), &QAction::triggered, &window,
                   [&window] { EditTodaysEpc(window); });
  QMenu* tools = MenuNamed(bar, "RosterToolsMenu", "Roster Tools");
  QObject::connect(AddCommand(tools, "DAYSOFF", "Day Off"), &QAction::triggered, &window, [&window] { DayOff(window); });
  QMenu* reportsMenu = MenuNamed(bar, "ReportsMenu", "Reports");
  // The cells are collected at the click, so the export holds the grid as it is then; the second
  // member, the column widths, is left empty.
  QObject::connect(AddCommand(reportsMenu, "ExportStartingPitchersMenu", "Export Starting Pitchers"),
                   &QAction::triggered, &window, [&window] { reports::ShowBBCsv({DailyStartCells(window), {}}); });
  BuildFrame(window);
}

void ShowUsageFrame(BBROSTER& window) {
  const RosterViewState& views = RosterViews();
  // Both helpers skip a name that is not found, so the calls below have no effect on widgets
  // BuildFrame did not make.
  const auto setVisible = [&window](const char* name, bool visible) {
    if (auto* widget = window.findChild<QWidget*>(name)) widget->setVisible(visible);
  };
  const auto setText = [&window](const char* name, const std::string& text) {
    if (auto* label = window.findChild<QLabel*>(name)) label->setText(platform::ToQString(text));
  };
  setVisible("RestDayLabel", views.RestLegend);
  setVisible("CatcherRestLabel", views.CatcherRestLegend);
  setVisible("ShortRestLabel", views.ShortRestLegend);
  const int tab = RosterScreen().CurrentTab;
  // Both conditions must hold: on tab 5 the frame stays hidden even if the view state calls it
  // visible, and on tab 6 or 7 it still needs that flag. The legends above follow their own flags
  // on any tab.
  const bool usage = (tab == 6 || tab == 7) && views.Frame.Visible;
  setVisible("UsageDetailsFrame", usage);
  // While the frame is hidden its labels keep their old texts; they are refreshed the next time it
  // shows.
  if (!usage) return;
  setText("BattingUsagePenaltiesStartLabel", views.Frame.BattingLabel);
  setText("PitchingUsagePenaltiesStartLabel", views.Frame.PitchingLabel);
  setText("PitchingUsageGamesStartedPenaltyLabel", views.Frame.StartsLabel);
  setText("ScheduledGamesForThisTeamLabel", views.Frame.ScheduledGamesLabel);
  setVisible("PlayoffUsageLabel", RosterScreen().PlayoffMaxGames > 0);
}

}  // namespace zephra::teams
