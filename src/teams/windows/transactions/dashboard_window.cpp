/*
 * Builds the dashboard once, refills it whenever it is shown, and passes the settings of its
 * controls to the roster tool functions. DisplayGeneralManagerDashboardTeams is the common
 * refresh: it reloads the league teams, rebuilds the grid and records in teams_ which team stands
 * in which row, and TeamGrid_Click relies on that record to find its team. Handlers that open
 * another roster window call ForgetDashboardLoads before the refresh, so that what was remembered
 * of the rosters is dropped. The check boxes and lists hold the tool settings until an Execute
 * button gathers them into a LimitTools or ManagementTools value.
 */
#include "teams/windows/transactions/dashboard_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/twips.h"
#include "manager/windows/manager_form_window.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/state/game_facts.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "teams/draft/draft_order.h"
#include "teams/transactions/legacy_reports.h"
#include "teams/transactions/transaction_steps.h"
#include "teams/windows/openers.h"
#include "teams/windows/rosters_board/openers.h"
#include "teams/windows/transactions/transactions_openers.h"

namespace zephra::teams {

namespace {

// Row 0 holds the headings and row 1 a thin gap, so the first team stands in row 2. Filling the
// grid and turning a click back into a team both use this offset.
constexpr int kFirstTeamRow = 2;
constexpr int kTopTwips = 100;
using platform::kTwipsPerPixel;
// Widths in twips, divided by kTwipsPerPixel before use. This table, kHeaders and the loops that
// count to 7 must keep the same length.
constexpr int kColumnTwips[] = {1600, 1900, 1200, 700, 700, 1020, 1020};
constexpr const char* kHeaders[] = {" Team", " Coach", " Next Game", "Roster", "Active", "GM", "Manager"};
// The two columns whose cells toggle. Column 6 is headed "Manager" but toggles the coach; the
// heading "Coach" belongs to column 1, where a click does nothing.
constexpr int kGMColumn = 5;
constexpr int kCoachColumn = 6;

// Ties a check box's object name and caption to the ManagementTools flag it sets. The pointer to
// member lets one loop build the boxes and another read them back.
struct ManagementCheck {
  const char* Name;
  const char* Caption;
  bool ManagementTools::*Field;
};

// Order matters: entry k becomes managementChecks_[k], and BuildManagementTools refers to
// positions 0, 1, 2 and 11 by number. An entry inserted before one of these shifts it, and the
// exclusion or a tool tip would land on the wrong box.
constexpr ManagementCheck kManagementChecks[] = {
    {"SetAllPlayerToDectvateAtTargetUsageCheck(0)", "Set All Players To Deactivate At Target Usage",
     &ManagementTools::DeactivateAtTarget},
    {"SetAllPlayerToDectvateAtTargetUsageCheck(1)", "Uncheck All Players To Deactivate At Target Usage",
     &ManagementTools::UncheckDeactivate},
    {"DefaultPreferencesCheck", "Default Player Usage and Player Manager Preferences",
     &ManagementTools::DefaultPreferences},
    {"PitchingDepthChartCheck", "Pitching Depth Chart", &ManagementTools::PitchingDepthChart},
    {"PositionDepthChartCheck", "Position Depth Chart", &ManagementTools::PositionDepthChart},
    {"TargetUsageCheck", "Set Player Target Usage %", &ManagementTools::TargetUsage},
    {"PinchHittingDepthChartCheck", "Pinch Hitting Depth Chart", &ManagementTools::PinchHittingDepthChart},
    {"EraseSavedLineupsCheck", "Erase Saved Lineups", &ManagementTools::EraseSavedLineups},
    {"CreateLineupsCheck", "Create Lineups", &ManagementTools::CreateLineups},
    {"AllActiveCheck", "Set All Players Active", &ManagementTools::AllActive},
    {"AllAvailableCheck", "Set All Players Available Jan 1 - Dec 31 (Clears all transaction dates)",
     &ManagementTools::AllAvailable},
    {"ClearInactiveDatesCheck", "Clear Additional Inactive Dates ", &ManagementTools::ClearInactiveDates},
    {"ClearDailyLineupsCheck", "Clear Daily Lineups", &ManagementTools::ClearDailyLineups},
};

// Rows follow the order of the entries, and several callers use the chosen row as a value, so the
// order of the strings carries meaning.
QComboBox* Choices(const char* name, const std::vector<std::string>& entries, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  for (const std::string& entry : entries) list->addItem(platform::ToQString(entry));
  return list;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// The menu owns the action, while owner is the context of the connection: once the owner is
// destroyed, run is no longer called. That matters because several callbacks capture the window.
void AddEntry(QMenu* menu, const QString& name, const char* caption, QWidget* owner, std::function<void()> run) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  QObject::connect(action, &QAction::triggered, owner, std::move(run));
}

}  // namespace

BbGeneralManagerDashboard::BbGeneralManagerDashboard() {
  setObjectName("BbGeneralManagerDashboard");
  setWindowTitle("Coach and General Manager Dashboard");
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  QMenu* gms = bar->addMenu("General Managers");
  AddEntry(gms, "SetAllGeneralManagersMENU(1)", "Set All General Managers To Computer", this, [this] {
    // The change comes first and the redraw second, since the rows are built afresh from the
    // stored teams. The other three entries of this kind keep the same order.
    SetAllGeneralManagers(RunBy::Computer);
    DisplayGeneralManagerDashboardTeams();
  });
  AddEntry(gms, "SetAllGeneralManagersMENU(2)", "Set All General Managers To Human", this, [this] {
    SetAllGeneralManagers(RunBy::Human);
    DisplayGeneralManagerDashboardTeams();
  });
  QMenu* coaches = bar->addMenu("Managers");
  AddEntry(coaches, "lManagersMENU(1)", "Set All Managers To Computer", this, [this] {
    SetAllCoaches(RunBy::Computer);
    DisplayGeneralManagerDashboardTeams();
  });
  AddEntry(coaches, "lManagersMENU(2)", "Set All Managers To Human", this, [this] {
    SetAllCoaches(RunBy::Human);
    DisplayGeneralManagerDashboardTeams();
  });
  // Kept in a member because Form_Activate enables or disables the menu at each showing.
  legacyMenu_ = bar->addMenu("Legacy League");
  legacyMenu_->menuAction()->setObjectName("LegacyLeagueMENU");
  AddEntry(legacyMenu_, "LegacyRetirementsMENU", "Retirements", this, [] { OpenLegacyRetirements(); });
  AddEntry(legacyMenu_, "LegacyRookiesMENU", "Rookies", this, [] { OpenLegacyRookies(); });
  layout->setMenuBar(bar);

  grid_ = new QTableWidget(this);
  grid_->setObjectName("TeamGrid");
  grid_->setColumnCount(7);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(20);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  int width = 0;
  for (int column = 0; column < 7; ++column) {
    grid_->setColumnWidth(column, kColumnTwips[column] / kTwipsPerPixel);
    width += kColumnTwips[column] / kTwipsPerPixel;
  }
  // The width is the sum of the converted column widths plus 24 pixels to spare.
  grid_->setMinimumSize(width + 24, 280);
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) { TeamGrid_Click(row, column); });
  // The grid and the general manager's tools side by side, the coach's tools
  // below them: the window fits a 1024 by 768 screen.
  auto* top = new QHBoxLayout;
  top->addWidget(grid_, 1);
  top->addWidget(BuildLimitTools());
  layout->addLayout(top, 1);
  layout->addWidget(BuildManagementTools());

  auto* buttons = new QHBoxLayout;
  QPushButton* managers = Button("ManagersCommand", "Managers", this);
  QPushButton* rosters = Button("RostersCommand", "Rosters", this);
  QPushButton* draft = Button("DraftCommand", "Draft", this);
  QPushButton* exit = Button("ExitCommand", "Exit", this);
  for (QPushButton* b : {managers, rosters, draft, exit}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(managers, &QPushButton::clicked, this, [] {
    store::CurrentGameFacts().GameInProgress = false;
    int first = 0;
    // The loop stops at the first team in the league. With teams 1 and 2 outside it and team 3
    // inside, first goes 0, 0, 3 and the condition then fails; a result of 0 means that none was
    // found.
    for (int team = 1; team <= 80 && first == 0; ++team) first = store::Teams(team).InLeague == 1 ? team : 0;
    if (first == 0) {
      platform::Tell("No teams available!");
      return;
    }
    store::LoadLeagueTeams();
    // The search is repeated on the records as they stand after the load. If it finds no team, the
    // number from the first search is kept.
    for (int team : store::kTeamNumbers) {
      if (store::Teams(team).InLeague == 1) {
        first = team;
        break;
      }
    }
    // The team must be loaded into side 1 before the manager window is shown.
    LoadSide(1, first);
    manager::ShowBBMANAGERform();
  });
  connect(rosters, &QPushButton::clicked, this, [this] {
    OpenBBRosters2023();
    // Forgetting has to come before the refresh, or the rows could be built from roster data
    // remembered from before the other window was used.
    ForgetDashboardLoads();
    DisplayGeneralManagerDashboardTeams();
  });
  connect(draft, &QPushButton::clicked, this, [this] {
    OpenBBDRAFT();
    ForgetDashboardLoads();
    DisplayGeneralManagerDashboardTeams();
  });
  // The window is hidden, not destroyed, because OpenBbGeneralManagerDashboard shows the same
  // object again.
  connect(exit, &QPushButton::clicked, this, &QWidget::hide);
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

// Creates the controls that Form_Activate later sets, so it has to run in the constructor, before
// the first showing.
QWidget* BbGeneralManagerDashboard::BuildLimitTools() {
  auto* frame = new QGroupBox("Roster Limit Tools (General Manager)", this);
  auto* column = new QVBoxLayout(frame);
  column->addWidget(new QLabel("ACTIVE Roster Limit", frame));
  activeLimit_ = Choices("RosterLimitList", ActiveLimitEntries(), frame);
  column->addWidget(activeLimit_);
  column->addWidget(new QLabel("MAX Roster Limit", frame));
  fullLimit_ = Choices("RosterLimitFULLlist", FullLimitEntries(), frame);
  column->addWidget(fullLimit_);
  transactionDatesLabel_ = new QLabel("MAX roster limit tool is not available for leagues using transaction dates.", frame);
  transactionDatesLabel_->setObjectName("TransactionDatesLabel");
  transactionDatesLabel_->setWordWrap(true);
  column->addWidget(transactionDatesLabel_);
  setActive_ = new QCheckBox("Set Active Rosters To League Limit For Next Game", frame);
  setActive_->setObjectName("SetActiveRostersCheck");
  reduce_ = new QCheckBox("Reduce Rosters To MAX League Limit", frame);
  reduce_->setObjectName("ReduceRostersToFULLimitCheck");
  column->addWidget(setActive_);
  column->addWidget(reduce_);
  column->addWidget(new QLabel("Apply Roster Limit Tools To:", frame));
  limitTeams_ = Choices("ApplyRosterToolsList", {"All Teams", "Computer GM Teams", "Human GM Teams!"}, frame);
  column->addWidget(limitTeams_);
  QPushButton* run = Button("ExecuteRosterToolsCommand", "Execute Roster Limit Tools", frame);
  column->addWidget(run);
  column->addStretch();
  // The activated signal comes from a choice by the user, not from setCurrentIndex. Form_Activate
  // can therefore set both limit lists without the rows being written back as new choices.
  connect(activeLimit_, &QComboBox::activated, this, [](int row) { ChooseActiveLimitRow(row); });
  connect(fullLimit_, &QComboBox::activated, this, [](int row) { ChooseFullLimitRow(row); });
  // For the same reason this listens to clicked: unticking the box with setChecked, as
  // Form_Activate and the Execute handler do, does not reach StoreReduceToFullLimit.
  connect(reduce_, &QCheckBox::clicked, this, [](bool checked) { StoreReduceToFullLimit(checked); });
  connect(run, &QPushButton::clicked, this, [this] {
    // The row number is cast straight to ApplyTo, so the strings in the list must stand in the
    // order of that enumeration's values.
    const LimitTools tools{setActive_->isChecked(), reduce_->isChecked(), static_cast<ApplyTo>(limitTeams_->currentIndex())};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ran = tools.SetActiveToLimit || tools.ReduceToFullLimit;
    if (ran) QApplication::restoreOverrideCursor();
    if (!ExecuteRosterLimitTools(tools)) {
      if (!ran) QApplication::restoreOverrideCursor();
      return;
    }
    if (!ran) QApplication::restoreOverrideCursor();
    DisplayGeneralManagerDashboardTeams();
    // Reached after a successful run. When ExecuteRosterLimitTools returns false the handler
    // leaves earlier and both boxes keep their ticks.
    setActive_->setChecked(false);
    reduce_->setChecked(false);
  });
  return frame;
}

QWidget* BbGeneralManagerDashboard::BuildManagementTools() {
  auto* frame = new QGroupBox("Roster Management Tools (Coach)", this);
  frame->setObjectName("RosterManagementFrame");
  auto* grid = new QGridLayout(frame);
  int at = 0;
  for (const ManagementCheck& check : kManagementChecks) {
    auto* box = new QCheckBox(check.Caption, frame);
    box->setObjectName(check.Name);
    // Two boxes to a row: box 5 goes to row 2, column 1.
    grid->addWidget(box, at / 2, at % 2);
    managementChecks_.push_back(box);
    ++at;
  }
  managementChecks_[11]->setToolTip("Clear only call-ups and send-downs, not major transactions.");
  managementChecks_[2]->setToolTip(
      " Default preferences for batting, pitching, base running, and fielding settings. (SEE Player Usage and "
      "Manager tabs). ");
  // The two deactivate boxes exclude each other.
  for (int k = 0; k < 2; ++k) {
    // For k = 0 the pair is box 0 and box 1, for k = 1 the reverse. Since setChecked does not emit
    // clicked, unticking the other box does not set off its own handler.
    QCheckBox* box = managementChecks_[static_cast<std::size_t>(k)];
    QCheckBox* other = managementChecks_[static_cast<std::size_t>(1 - k)];
    connect(box, &QCheckBox::clicked, this, [other](bool checked) {
      if (checked) other->setChecked(false);
    });
  }
  usage_ = new QComboBox(frame);
  usage_->setObjectName("UsageList");
  // Entries run from 0 to 200, so the row number is the percentage itself; the Execute handler
  // relies on this when it stores currentIndex as UsagePercent.
  for (int percent = 0; percent <= 200; ++percent) usage_->addItem(QString::number(percent));
  usage_->setCurrentIndex(100);
  // Rounds up to the first free row. Thirteen boxes fill rows 0 to 6, and (13 + 1) / 2 gives 7;
  // without the + 1 the label would share row 6 with the last box.
  const int row = (at + 1) / 2;
  grid->addWidget(new QLabel("Apply Roster Management Tools To:", frame), row, 0);
  managementTeams_ =
      Choices("ApplyCoachingToolsList", {"All Teams", "Computer Coached Teams", "Human Coached Teams!"}, frame);
  grid->addWidget(managementTeams_, row + 1, 0);
  grid->addWidget(usage_, row + 1, 1);
  QPushButton* run = Button("ExecuteRosterManagementCommand", "Execute Roster Manager Tools", frame);
  grid->addWidget(run, row + 2, 0, 1, 2);
  connect(run, &QPushButton::clicked, this, [this] {
    ManagementTools tools;
    tools.Teams = static_cast<ApplyTo>(managementTeams_->currentIndex());
    for (std::size_t k = 0; k < managementChecks_.size(); ++k) {
      // Box k sets the flag named by table entry k. The boxes stay ticked after the run and are
      // cleared at the next Form_Activate.
      tools.*(kManagementChecks[k].Field) = managementChecks_[k]->isChecked();
    }
    tools.UsagePercent = usage_->currentIndex();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ExecuteRosterManagerTools(tools);
    QApplication::restoreOverrideCursor();
    DisplayGeneralManagerDashboardTeams();
  });
  return frame;
}

void BbGeneralManagerDashboard::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

// Centres the window across the available screen area but places it near the top edge. The frame's
// width is used, so the window's borders count too.
void BbGeneralManagerDashboard::Center() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  move(area.left() + (area.width() - frameGeometry().width()) / 2, area.top() + kTopTwips / kTwipsPerPixel);
}

// Resets the choices at each showing, because the window object is reused. The usage percentage is
// not among them and keeps its last value.
void BbGeneralManagerDashboard::Form_Activate() {
  Center();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  legacyMenu_->setEnabled(LegacyReportsOffered());
  legacyMenu_->menuAction()->setEnabled(LegacyReportsOffered());
  const bool transactionDates = store::League().LeagueRules.UseTransactionDates == 1;
  transactionDatesLabel_->setVisible(transactionDates);
  // A tick left from an earlier league is removed before the box is disabled; otherwise the
  // Execute handler would still read it as set.
  if (transactionDates) reduce_->setChecked(false);
  reduce_->setEnabled(!transactionDates);
  fullLimit_->setCurrentIndex(FullLimitRow());
  activeLimit_->setCurrentIndex(ActiveLimitRow());
  // Row 1 selects the computer-run teams, in this list and in the next.
  limitTeams_->setCurrentIndex(1);
  managementTeams_->setCurrentIndex(1);
  for (QCheckBox* box : managementChecks_) box->setChecked(false);
  DisplayGeneralManagerDashboardTeams();
  QApplication::restoreOverrideCursor();
}

// Rebuilds teams_ and the grid together, so that teams_[n] always belongs to grid row n + 2.
// Changing one without the other would make clicks act on the wrong team.
void BbGeneralManagerDashboard::DisplayGeneralManagerDashboardTeams() {
  store::LoadLeagueTeams();
  const std::vector<DashboardRow> rows = DashboardRows();
  teams_.clear();
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(rows.size()) + kFirstTeamRow);
  for (int column = 0; column < 7; ++column) grid_->setItem(0, column, new QTableWidgetItem(kHeaders[column]));
  grid_->setRowHeight(1, 1);
  int row = kFirstTeamRow;
  for (const DashboardRow& entry : rows) {
    teams_.push_back(entry.Team);
    for (int column = 0; column < 7; ++column) {
      grid_->setItem(row, column, new QTableWidgetItem(platform::ToQString(entry.Cells[static_cast<std::size_t>(column)])));
    }
    ++row;
  }
}

void BbGeneralManagerDashboard::TeamGrid_Click(int row, int column) {
  // Clicks on the headings, on the gap or below the last team are dropped here, before the
  // subtraction is used as an index. A click on row 4 gives teams_[2].
  if (row < kFirstTeamRow || row - kFirstTeamRow >= static_cast<int>(teams_.size())) return;
  const int team = teams_[static_cast<std::size_t>(row - kFirstTeamRow)];
  if (column == 0) {
    LoadSide(1, team);
    OpenBBROSTER();
    // The roster window may have changed team records, so they are reloaded and the remembered
    // rosters dropped before the refresh at the end.
    store::LoadLeagueTeams();
    ForgetDashboardLoads();
  } else if (column == kGMColumn) {
    ToggleGeneralManager(team);
  } else if (column == kCoachColumn) {
    ToggleCoach(team);
  } else {
    // The other columns change nothing, so they skip the refresh.
    return;
  }
  DisplayGeneralManagerDashboardTeams();
}

void OpenBbGeneralManagerDashboard() {
  static BbGeneralManagerDashboard* window = nullptr;
  if (window == nullptr) window = new BbGeneralManagerDashboard();
  // Must come before the window is shown, since showing it fills the grid.
  window->Forget();
  platform::RunModal(window);
}

}  // namespace zephra::teams
