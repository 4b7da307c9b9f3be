/*
 * Builds and runs the modal window that edits one club's manager settings. The widgets are built
 * once, in the constructor, and each showing refills them through Form_Activate. Settings live in
 * the shared ManagerEditor().Controls: ShowControls copies them to the widgets and TakeControls
 * copies back those that have no saving handler of their own. A handler that saves or changes club
 * therefore takes the controls first and redraws afterwards. The pitcher lists stand apart, since
 * they apply an action to the whole staff and keep no setting in Controls.
 */
#include "manager/windows/manager_form_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <tuple>

#include "exchange/windows/openers.h"
#include "manager/default_settings.h"
#include "manager/profiles/manager_editor.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_list_width.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "shell/news/news_tables.h"
#include "store/league/league_players.h"
#include "store/basics/numbers.h"
#include "store/state/state.h"
#include "store/team_load/saved_lineup_slots.h"
#include "teams/manager_files/club_manager_file.h"
#include "teams/manager_files/manager_file.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/roster_lineups/rename_lineups_window.h"

namespace zephra::manager {

namespace {

constexpr char kGeneralManagerInfo[] =
    "When selected, the computer general manager will activate and deactivate players throughout the season based on "
    "the team general manager settings. However, even when turned off the computer GM will deactivate\\activate "
    "players in order to comply with league roster rules.\r\rTurn on a teams general manager and set team roster "
    "composition settings via the roster screen manager menu. Upper right corner of this screen.";

// Looked up at each call rather than stored, so a question goes to whichever dialogs are current
// at that moment.
platform::Dialogs& Dialogs() { return platform::CurrentDialogs(); }
bool Ask(const std::string& question, const std::string& title) { return Dialogs().AskYesNo(question, title); }
// The questions whose Yes rebuilds the club's charts or lineups carry the warning icon.
bool AskWarning(const std::string& question, const std::string& title) {
  return Dialogs().AskYesNoWith(platform::DialogIcon::Critical, question, title);
}
// Reads the cursor at every call, so the window keeps no club number of its own that could fall
// behind after a change of club.
int Team() { return store::Cursor().CurrentTeam; }
std::string City() { return store::Teams(Team()).City.Str(); }

// The object name matters beyond styling: the pitcher lists are later found again by it through
// findChild. The items go in before FitListToWidth, so that the fit has their text to work with.
QComboBox* NewList(QWidget* parent, const QString& name, const std::vector<std::string>& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setMaxVisibleItems(12);
  for (const std::string& item : items) list->addItem(platform::ToQString(item));
  platform::FitListToWidth(list, 12);
  return list;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// Puts a fixed first entry ahead of the numbers 1 to `largest`, so that the list index equals the
// number shown. Counted("No Pref", 3, "") gives "No Pref", "1", "2", "3": index 2 means 2 and
// index 0 means no preference.
std::vector<std::string> Counted(const char* first, int largest, const char* suffix) {
  std::vector<std::string> items{first};
  for (int k = 1; k <= largest; ++k) items.push_back(std::to_string(k) + suffix);
  return items;
}

// Signals stay blocked while the index changes, so filling a list from the state is not taken for
// a choice by the user. An index of -1 leaves nothing selected.
void Select(QComboBox* list, int index) {
  const QSignalBlocker block(list);
  list->setCurrentIndex(index);
}

// The same precaution for a check box, as setChecked would otherwise emit toggled.
void Tick(QCheckBox* box, bool ticked) {
  const QSignalBlocker block(box);
  box->setChecked(ticked);
}

}  // namespace

BBMANAGERform::BBMANAGERform() : QWidget(nullptr, Qt::Dialog) {
  setObjectName("BBMANAGERform");
  setWindowTitle("Manager");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  auto* menus = new QMenuBar(this);
  QMenu* tools = menus->addMenu("Tools");
  tools->setObjectName("ToolsMenu");
  QAction* exportAction = tools->addAction("Export Manager");
  exportAction->setObjectName("ExportManagerMenu");
  connect(exportAction, &QAction::triggered, this, [this] { ExportManager_Click(); });
  QAction* importAction = tools->addAction("Import Manager");
  importAction->setObjectName("ImportManagerMenu");
  connect(importAction, &QAction::triggered, this, [this] { ImportManager_Click(); });
  layout->setMenuBar(menus);

  auto* top = new QHBoxLayout;
  teamList_ = new QComboBox(this);
  teamList_->setObjectName("TeamList");
  // `activated` fires for a choice by the user and not for setCurrentIndex, so refilling the list
  // does not switch clubs.
  connect(teamList_, &QComboBox::activated, this, [this](int row) { TeamList_Click(row); });
  top->addWidget(teamList_);
  auto* daily = new QLabel("League Uses Daily Lineups When Available", this);
  daily->setObjectName("DailyLineupsLabel");
  top->addWidget(daily);
  top->addStretch();
  layout->addLayout(top);

  // Two rows, so the window fits a screen of 1024 by 768: the tendencies
  // beside the pitcher settings and opposing pitchers, then the lineup and
  // general manager preferences.
  auto* upper = new QHBoxLayout;
  upper->addWidget(BuildTendencies());
  auto* right = new QVBoxLayout;
  right->addWidget(BuildPitcherSettings());
  right->addWidget(BuildOpposingPitchers(), 1);
  upper->addLayout(right, 1);
  layout->addLayout(upper, 1);
  auto* lower = new QHBoxLayout;
  lower->addWidget(BuildLineupPreferences());
  // Has to run before computerGM_ is added below, because this call creates the check box. Adding
  // the box to the window's own layout then moves it out of the column it was created in, so it
  // sits above the lower row.
  QWidget* generalManager = BuildGeneralManager();
  lower->addWidget(generalManager, 1);
  layout->addWidget(computerGM_);
  layout->addLayout(lower);

  auto* buttons = new QHBoxLayout;
  QPushButton* computer = NewButton(this, "ComputerCommand", "Computer ");
  connect(computer, &QPushButton::clicked, this, [this] { ComputerCommand_Click(); });
  QPushButton* reset = NewButton(this, "ResetDepthCommand", "Reset Depth and Lineups");
  connect(reset, &QPushButton::clicked, this, [this] { ResetDepth_Click(); });
  QPushButton* info = NewButton(this, "GeneralManagerInfoCommand", "General Manager Info");
  connect(info, &QPushButton::clicked, this,
          [] { Dialogs().ShowMessage(kGeneralManagerInfo, "Computer General Manager"); });
  QPushButton* rename = NewButton(this, "RenameLineupsCommand", "Rename Lineups");
  // Saved lineup names appear in both next-lineup lists and in the chooser, so all three are
  // refilled after the rename window's call returns.
  connect(rename, &QPushButton::clicked, this, [this] {
    teams::ShowBBRenameLineups();
    FillNextLineups(false);
  });
  QPushButton* all = NewButton(this, "SaveAllTeamsCommand2", "Set All Teams To Above Settings");
  connect(all, &QPushButton::clicked, this, [this] { SaveAllTeamsCommand2_Click(); });
  QPushButton* ok = NewButton(this, "OkCommand", "&Ok");
  connect(ok, &QPushButton::clicked, this, [this] { OkCommand_Click(); });
  for (QPushButton* button : {computer, reset, info, rename, all}) buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(ok);
  layout->addLayout(buttons);
}

// Elements 1 to 10 fill the offense frame and 11 to 20 the defense frame. The element number is
// the index into kTendencyRows, offense_ and Controls.Tendencies alike, and slot 0 of offense_
// stays null. Element 13, for example, stands in the third row of the defense frame, at 13 - 11 =
// 2.
QWidget* BBMANAGERform::BuildTendencies() {
  auto* column = new QWidget(this);
  auto* layout = new QHBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  for (const auto& [caption, first] : {std::pair{"Offense", 1}, std::pair{"Defense", 11}}) {
    auto* frame = new QGroupBox(caption, column);
    frame->setObjectName(first == 1 ? "OffenseFrame" : "DefenseFrame");
    auto* grid = new QGridLayout(frame);
    for (int element = first; element < first + 10; ++element) {
      const TendencyRow& row = kTendencyRows[static_cast<std::size_t>(element)];
      QComboBox* list = NewList(frame, QString("OffenseList(%1)").arg(element), TendencyItems(element));
      // The element is captured by value because the loop variable is gone when the user makes a
      // choice. SetTendency receives the choice from this handler, which is why TakeControls does
      // not read these lists.
      connect(list, &QComboBox::activated, this, [this, element](int index) { OffenseList_Click(element, index); });
      // Stored for the hidden element too, since ShowControls selects an index in slots 1 to 20
      // without testing for null.
      offense_[static_cast<std::size_t>(element)] = list;
      const int at = element - first;
      grid->addWidget(new QLabel(row.Label, frame), at, 0);
      grid->addWidget(list, at, 1);
      // Element 10 has no label and stays hidden.
      list->setVisible(element != 10);
    }
    layout->addWidget(frame);
  }
  return column;
}

QWidget* BBMANAGERform::BuildLineupPreferences() {
  auto* frame = new QGroupBox("Lineup Preferences", this);
  frame->setObjectName("LineupPreferencesFrame");
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(6, 6, 6, 6);
  // Both lists start empty because their entries depend on the club; FillNextLineups supplies them
  // at every showing and at every change of club.
  nextVsLeft_ = NewList(frame, "NextVsLeftList", {});
  nextVsRight_ = NewList(frame, "NextVsRightList", {});
  grid->addWidget(new QLabel("Next Lineup Vs Lefty", frame), 0, 0);
  grid->addWidget(nextVsLeft_, 0, 1);
  grid->addWidget(new QLabel("Next Lineup Vs Righty", frame), 1, 0);
  grid->addWidget(nextVsRight_, 1, 1);
  rotate_ = NewCheck(frame, "RotateNextLineupCheck", "Advance Next Lineup After Each Game");
  strict_ = NewCheck(frame, "StrictLineupCheck",
                     "Never Alter Pre-Set Lineups (Best for a short series. Not recommended for a full season).");
  // Of the four boxes only this one acts at once, because it enables or disables other controls.
  // The rest wait for TakeControls. `clicked` is not emitted by setChecked, so a redraw cannot
  // call the handler again.
  connect(strict_, &QCheckBox::clicked, this, [this] { StrictLineupCheck_Click(); });
  pace_ = NewCheck(frame, "PaceToExceedRealLIfeUsageCheck",
                   "Occasionally Sub For Players On Pace To Exceed Real Life Usage.");
  tired_ = NewCheck(frame, "SubForTiredCatchersCheck", "Sub For Tired Catchers And Other Players Requiring Rest Days.");
  int row = 2;
  for (QCheckBox* box : {rotate_, strict_, pace_, tired_}) grid->addWidget(box, row++, 0, 1, 2);
  std::vector<std::string> never{HyphenRow(15)};
  // Each step adds 50, so index k stands for 50 * k PA: index 12 is "600 PA" and the last, 19, is
  // "950 PA". Index 0 is the hyphen row, which sets no limit.
  for (int pa = 50; pa <= 950; pa += 50) never.push_back(std::to_string(pa) + " PA");
  neverSubFor_ = NewList(frame, "NeverSubForList", never);
  grid->addWidget(new QLabel("Never Sub For Players Whose Real Life PA Exceeds:", frame), row, 0);
  grid->addWidget(neverSubFor_, row++, 1);
  std::vector<std::string> minimum{"1 Player Available"};
  // Here the index is one less than the number shown: index 0 is 1 player and index 8 is 9
  // players.
  for (int k = 2; k <= 9; ++k) minimum.push_back(std::to_string(k) + " Players Available");
  minimumPlayers_ = NewList(frame, "MinimumNumberOfPlayersList", minimum);
  minimumPlayers_->setToolTip(
      " Computer manager will only use saved lineups with a minimum number of available players. Saved lineups are "
      "also ignored when injuries will significantly impact the lineup. ");
  grid->addWidget(new QLabel("Only Use A Pre-Set Lineup With A Minimum:", frame), row, 0);
  grid->addWidget(minimumPlayers_, row, 1);
  return frame;
}

QWidget* BBMANAGERform::BuildGeneralManager() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  computerGM_ = NewCheck(column, "ComputerGMCheck",
                         "Allow Computer GM To Make Roster Changes (Subject to league rules).");
  auto* frame = new QGroupBox("GM Roster Preferences", column);
  frame->setObjectName("RosterPreferencesFrame");
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(6, 6, 6, 6);
  auto* note = new QLabel("Settings apply when managed by the computer or over/under roster limits (This team only).", frame);
  note->setWordWrap(true);
  grid->addWidget(note, 0, 0, 1, 2);
  for (int element = 1; element <= 5; ++element) {
    // The table of rows counts from 0 while rosterPrefs_ and the settings count from 1, hence the
    // subtraction: element 1 reads table row 0 but is kept in slot 1. Grid row 0 holds the note,
    // so the element also serves as the grid row.
    const RosterPreferenceRow& row = kRosterPreferenceRows[static_cast<std::size_t>(element - 1)];
    QComboBox* list = NewList(frame, QString("RosterPrefList(%1)").arg(element), Counted("No Pref", row.Largest, ""));
    // The choice goes straight to the editor with its element number, so TakeControls leaves these
    // lists out.
    connect(list, &QComboBox::activated, this, [element](int index) { SetRosterPreference(element, index); });
    rosterPrefs_[static_cast<std::size_t>(element)] = list;
    grid->addWidget(new QLabel(row.Label, frame), element, 0);
    grid->addWidget(list, element, 1);
  }
  layout->addWidget(frame);
  usagePreference_ = NewList(column, "PlayerUsagePreferenceList", {"Real Life Usage", "Player Quality!"});
  usagePreference_->setToolTip(" One time setting to create new depth charts and lineups. ");
  connect(usagePreference_, &QComboBox::activated, this, [this](int index) { PlayerUsagePreferenceList_Click(index); });
  auto* usage = new QHBoxLayout;
  usage->addWidget(new QLabel("Player Usage Preference", column));
  usage->addWidget(usagePreference_);
  layout->addLayout(usage);
  layout->addStretch();
  return column;
}

QWidget* BBMANAGERform::BuildPitcherSettings() {
  auto* frame = new QGroupBox("Pitcher Settings", this);
  frame->setObjectName("PitcherSettingsFrame");
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel("One time settings for all players. Not a team setting.", frame), 0, 0, 1, 2);
  // The first member of each entry is both the object name and the key by which PitcherList_Click
  // tells the lists apart. A renamed list must also be renamed there, in ResetPitcherLists and in
  // SaveAllTeamsCommand2_Click.
  const std::tuple<const char*, const char*, std::vector<std::string>> lists[] = {
      {"PullStarterList", "Pull Starter After Allowing", RunItems()},
      {"PullRelieverList", "Pull Reliever After Allowing", RunItems()},
      {"PullWhenTiredList", "Pull When Tired", {HyphenRow(53), "Always Pull When Tired"}},
      {"StarterEpcList", "Permanent EPC - Starters", EpcItems(true)},
      {"RelieverEpcList", "Permanent EPC - Relievers", EpcItems(false)},
  };
  int row = 1;
  for (const auto& [name, label, items] : lists) {
    QComboBox* list = NewList(frame, name, items);
    // Capturing the bare pointer is sound because the names are string literals, which outlive
    // this function and its local array.
    connect(list, &QComboBox::activated, this, [this, name](int index) { PitcherList_Click(name, index); });
    grid->addWidget(new QLabel(label, frame), row, 0);
    grid->addWidget(list, row++, 1);
  }
  return frame;
}

QWidget* BBMANAGERform::BuildOpposingPitchers() {
  auto* frame = new QGroupBox("Batting Lineup Vs Opposing Pitchers (Overrides Daily Lineup)", this);
  frame->setObjectName("OpposingPitchersFrame");
  auto* layout = new QVBoxLayout(frame);
  grid_ = new QTableWidget(frame);
  grid_->setObjectName("Grid");
  grid_->setColumnCount(2);
  grid_->setHorizontalHeaderLabels({"Pitcher", "Lineup Choice"});
  grid_->verticalHeader()->hide();
  // The cells only display. A lineup is chosen by double-clicking a pitcher's row, which opens the
  // chooser below the grid.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Grid_DblClick(row); });
  layout->addWidget(grid_, 1);
  chooser_ = new QGroupBox(frame);
  chooser_->setObjectName("ChooseLineupFrame");
  auto* chooserLayout = new QVBoxLayout(chooser_);
  auto* close = new QPushButton("X", chooser_);
  close->setObjectName("CloseChooserLabel");
  close->setFlat(true);
  // Hides the chooser without touching any choice. The pitcher remembered in chosenPitcher_ is
  // replaced at the next double-click on the grid.
  connect(close, &QPushButton::clicked, chooser_, &QWidget::hide);
  chooserLayout->addWidget(close, 0, Qt::AlignRight);
  chooseLineup_ = new QListWidget(chooser_);
  chooseLineup_->setObjectName("ChooseLineupList");
  connect(chooseLineup_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ChooseLineupList_DblClick(chooseLineup_->row(item)); });
  chooserLayout->addWidget(chooseLineup_);
  chooser_->hide();
  layout->addWidget(chooser_);
  QPushButton* clear = NewButton(frame, "ClearSelectionsCommand", "Clear Selections");
  connect(clear, &QPushButton::clicked, this, [this] { ClearSelections_Click(); });
  layout->addWidget(clear, 0, Qt::AlignLeft);
  return frame;
}

// The same window object is shown again and again, so its contents are renewed here. closing_ must
// be cleared as well: left true by the previous Ok, it would make closeEvent skip both the
// question and the saving.
void BBMANAGERform::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  closing_ = false;
  Form_Activate();
}

void BBMANAGERform::Form_Activate() {
  ManagerEditorState& editor = ManagerEditor();
  // When the roster screen is visible it owns the loading and saving of the club, so the team list
  // and the Tools menu with its export and import are disabled.
  editor.FromRoster = teams::RosterScreen().WindowVisible;
  // Filling stays true until the last control has been drawn at the end of this method. A new step
  // that fills the form belongs between the two assignments.
  editor.Filling = true;
  teamList_->setEnabled(!editor.FromRoster);
  if (QMenu* tools = findChild<QMenu*>("ToolsMenu")) tools->setEnabled(!editor.FromRoster);
  findChild<QLabel*>("DailyLineupsLabel")->setVisible(store::League().LeagueRules.UseDailyLineups == 1);
  ResetPitcherLists();
  chooser_->hide();
  DisplayOpposingPitchers();
  clubs_ = ManagerClubs();
  {
    // Clearing and adding items change the current index, so signals are blocked for the whole
    // refill. Row n of the list is clubs_[n], which TeamList_Click relies on; both must be filled
    // in the same order.
    const QSignalBlocker block(teamList_);
    teamList_->clear();
    for (int club : clubs_) teamList_->addItem(platform::ToQString(store::Teams(club).City.Str()));
    const auto at = std::find(clubs_.begin(), clubs_.end(), Team());
    // If the current club is not among the listed ones, -1 leaves the list without a selection
    // rather than showing a wrong club.
    teamList_->setCurrentIndex(at == clubs_.end() ? -1 : static_cast<int>(at - clubs_.begin()));
  }
  // The slots are counted before the lineup lists are filled, the same order as in TeamList_Click.
  // The last two calls read Controls, so they come after ActivateManagerForm.
  store::CountSavedLineupSlots();
  ShowCaption();
  ActivateManagerForm();
  FillNextLineups(false);
  ShowControls();
  editor.Filling = false;
}

void BBMANAGERform::ShowCaption() { setWindowTitle(platform::ToQString(City() + " Manager Preferences")); }

// Clearing a list loses its selection, so both selections are set again from Controls once the
// items are in. `fixedNames` is only passed on to NextLineupItems: true after a change of club,
// false on opening and after renaming.
void BBMANAGERform::FillNextLineups(bool fixedNames) {
  for (const auto& [list, right] : {std::pair{nextVsLeft_, false}, std::pair{nextVsRight_, true}}) {
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& item : NextLineupItems(right, fixedNames)) list->addItem(platform::ToQString(item));
  }
  const ManagerFormControls& c = ManagerEditor().Controls;
  Select(nextVsLeft_, c.NextVsLeftIndex);
  Select(nextVsRight_, c.NextVsRightIndex);
  chooseLineup_->clear();
  for (const std::string& item : LineupChoiceItems()) chooseLineup_->addItem(platform::ToQString(item));
}

// Copies just the controls that do not report their own changes. Tendencies, roster preferences
// and the usage preference reach the editor through their click handlers. A new control without
// such a handler must be added both here and in ShowControls, or its value is lost at the next
// redraw.
void BBMANAGERform::TakeControls() {
  ManagerFormControls& c = ManagerEditor().Controls;
  // currentIndex is -1 when a list is empty or has no selection; max turns that into 0, the first
  // entry.
  c.NextVsLeftIndex = std::max(0, nextVsLeft_->currentIndex());
  c.NextVsRightIndex = std::max(0, nextVsRight_->currentIndex());
  c.AdvanceNextLineup = rotate_->isChecked();
  c.NeverAlterPresetLineups = strict_->isChecked();
  c.SubForPaceOverUsage = pace_->isChecked();
  c.SubForTiredPlayers = tired_->isChecked();
  c.ComputerGMAllowed = computerGM_->isChecked();
  c.NeverSubForIndex = neverSubFor_->currentIndex();
  c.MinimumPlayersIndex = std::max(0, minimumPlayers_->currentIndex());
}

// Overwrites every listed control with the state, so a change still held only by a widget
// disappears unless TakeControls ran before. Select and Tick block signals, so drawing does not
// set off further handlers.
void BBMANAGERform::ShowControls() {
  const ManagerFormControls& c = ManagerEditor().Controls;
  for (int element = 1; element <= 20; ++element) {
    Select(offense_[static_cast<std::size_t>(element)], c.Tendencies[static_cast<std::size_t>(element)]);
  }
  for (int element = 1; element <= 5; ++element) {
    Select(rosterPrefs_[static_cast<std::size_t>(element)], c.RosterPreferences[static_cast<std::size_t>(element)]);
  }
  Select(nextVsLeft_, c.NextVsLeftIndex);
  Select(nextVsRight_, c.NextVsRightIndex);
  Tick(rotate_, c.AdvanceNextLineup);
  Tick(strict_, c.NeverAlterPresetLineups);
  Tick(pace_, c.SubForPaceOverUsage);
  Tick(tired_, c.SubForTiredPlayers);
  Tick(computerGM_, c.ComputerGMAllowed);
  // Two separate settings: ComputerGMAllowed decides the tick, ComputerGMEnabled whether the user
  // may change it.
  computerGM_->setEnabled(c.ComputerGMEnabled);
  // Lineups that are never altered leave no room for substitutions, so these three controls are
  // disabled while the strict setting is on. Their values are kept and still shown. The list type
  // is spelled out because the pointers are of different classes.
  for (QWidget* control : std::initializer_list<QWidget*>{pace_, tired_, neverSubFor_}) {
    control->setEnabled(!c.NeverAlterPresetLineups);
  }
  Select(neverSubFor_, c.NeverSubForIndex);
  Select(minimumPlayers_, c.MinimumPlayersIndex);
  Select(usagePreference_, c.PlayerUsagePreference);
}

// These lists carry out an action instead of showing a setting, so each showing starts them at
// their first entry. The names must match those in BuildPitcherSettings: findChild returns null
// for an unknown name, and Select uses the pointer without a test.
void BBMANAGERform::ResetPitcherLists() {
  for (const char* name : {"PullStarterList", "PullRelieverList", "PullWhenTiredList", "StarterEpcList", "RelieverEpcList"}) {
    Select(findChild<QComboBox*>(name), 0);
  }
}

void BBMANAGERform::TeamList_Click(int row) {
  if (row < 0 || row >= static_cast<int>(clubs_.size())) return;
  // The widgets still show the old club here, so their values are taken while it is current. After
  // the switch, ShowControls replaces them with those of the new club.
  TakeControls();
  SwitchManagerClub(clubs_[static_cast<std::size_t>(row)]);
  ShowCaption();
  store::CountSavedLineupSlots();
  FillNextLineups(true);
  ShowControls();
  DisplayOpposingPitchers();
}

void BBMANAGERform::OffenseList_Click(int element, int index) {
  TakeControls();
  SetTendency(element, index);
}

void BBMANAGERform::PlayerUsagePreferenceList_Click(int index) {
  // A false result ends the handler before any question. Otherwise the two questions are
  // independent: No to the depth charts still leads to the one about saved lineups.
  if (!SetPlayerUsagePreference(index)) return;
  if (AskWarning("Reset depth charts to reflect new player usage preference?", "Reset depth charts?")) ResetDepthCharts();
  if (AskWarning("Create new saved lineups to reflect new player usage preference?", "Reset saved lineups?")) {
    RebuildTeamLineups();
  }
}

void BBMANAGERform::StrictLineupCheck_Click() {
  // Stores the setting first, because the redraw that follows reads it from Controls to enable or
  // disable the dependent controls.
  SetStrictLineups(strict_->isChecked());
  ShowControls();
}

// One handler serves all five pitcher lists: it builds a question from the list's name and the
// chosen entry, asks it, and applies the action only on Yes. Index 0 is the resting entry and does
// nothing.
void BBMANAGERform::PitcherList_Click(const char* name, int index) {
  auto* list = findChild<QComboBox*>(name);
  if (index <= 0) return;
  const std::string item = platform::FromQString(list->itemText(index));
  // As a string_view the name is compared by its text; comparing the bare pointers with == would
  // compare addresses.
  const std::string_view control = name;
  const bool clear = item == "Clear Permanent Settings";
  std::string question;
  if (control == "PullStarterList") question = "Set all starters to pull after allowing " + item + "?";
  if (control == "PullRelieverList") question = "Set all relievers to pull after allowing " + item + "?";
  if (control == "PullWhenTiredList") question = "Set all pitchers to always pull when tired?";
  const bool starters = control == "StarterEpcList";
  // The pitch count is read from the entry's text, not from its index. An entry that reads as 95
  // in the starters' list asks "Set All Starting Pitcher EPC's to 95 Pitches?" and passes 95 to
  // SetClubEpc.
  const int pitches = static_cast<int>(store::Val(item));
  // Tested before the EPC suffix, because the clearing entry has no pitch count to put into the
  // other question.
  if (clear) {
    question = "Clear All Permanent EPC Settings?";
  } else if (control.ends_with("EpcList")) {
    question = std::string(starters ? "Set All Starting Pitcher EPC's to" : "Set All Relief Pitcher EPC's to") + " " +
               std::to_string(pitches) + " Pitches?";
  }
  if (!Ask(question, question)) {
    // After No the list returns to its first entry, so it does not show a setting that was never
    // applied.
    Select(list, 0);
    return;
  }
  if (control == "PullStarterList") SetClubPullStarter(index);
  if (control == "PullRelieverList") SetClubPullReliever(index);
  if (control == "PullWhenTiredList") SetClubPullWhenTired();
  if (clear) ClearClubEpc();
  if (!clear && control.ends_with("EpcList")) SetClubEpc(starters, pitches);
  if (clear && !starters) return;
  Select(list, 0);
  Dialogs().ShowMessage("All Pitchers Have Been Updated!", "Pitchers Updated!");
}

// Rebuilds the grid from the shared news table of pitchers. grid_ and gridPlayers_ are emptied and
// filled together, so that entry n of the vector is always the player number behind grid row n.
void BBMANAGERform::DisplayOpposingPitchers() {
  store::GridTable& table = shell::News().PitcherGrid;
  table.SortAscending(2);
  grid_->setRowCount(0);
  gridPlayers_.clear();
  const std::vector<std::string> names = LineupChoiceItems();
  for (int row = 0; row < table.Rows(); ++row) {
    const int team = static_cast<int>(store::Val(table.Cell(row, 2)));
    // Only team numbers 1 to 80 and 201 to 240 count as clubs: 240 passes, 241 does not. The next
    // line also drops the current club's own pitchers, since a lineup is chosen against opponents.
    const bool club = (team >= 1 && team <= 80) || (team >= 201 && team <= 240);
    if (store::Val(table.Cell(row, 17)) < 1 || !club || team == Team()) continue;
    const int number = static_cast<int>(store::Val(table.Cell(row, 0)));
    const store::PlayerRecord pitcher = store::ReadPlayer(number);
    const std::string first = store::Teams(team).City.Str() + " - (" + pitcher.Throws.Str() + ") " + table.Cell(row, 1);
    const int choice = LineupAgainst(number);
    // A choice from 1 to 10 shows the name of that saved lineup of the current club. Any other
    // value means no lineup was chosen and shows hyphens.
    const std::string second =
        choice >= 1 && choice <= 10 ? "     " + std::string(store::TeamLineups(Team()).LineupNames[choice].Raw())
                                    : HyphenRow(39);
    const int at = grid_->rowCount();
    grid_->insertRow(at);
    grid_->setItem(at, 0, new QTableWidgetItem(platform::ToQString(first)));
    grid_->setItem(at, 1, new QTableWidgetItem(platform::ToQString(second)));
    // Reached only by rows that were not skipped, so the vector follows grid rows and not table
    // rows. If the first five table rows are skipped, the sixth becomes entry 0.
    gridPlayers_.push_back(number);
  }
}

void BBMANAGERform::Grid_DblClick(int row) {
  if (row < 0 || row >= static_cast<int>(gridPlayers_.size())) return;
  // Keeps the player number rather than the row, so the later choice does not depend on the grid's
  // order.
  chosenPitcher_ = gridPlayers_[static_cast<std::size_t>(row)];
  const QString text = grid_->item(row, 0)->text().trimmed();
  chooser_->setTitle("Choose Lineup Against: " + text);
  chooser_->show();
}

void BBMANAGERform::ChooseLineupList_DblClick(int index) {
  // A false result means there is no room for another pitcher. The chooser then stays open and the
  // grid is left as it was.
  if (!ChooseLineupAgainst(chosenPitcher_, index)) {
    Dialogs().ShowMessage("Pitcher List Is Full!", "Pitcher List Is Full!");
    return;
  }
  chooser_->hide();
  DisplayOpposingPitchers();
}

void BBMANAGERform::ClearSelections_Click() {
  if (!AskWarning("Clear all lineup selections?", "Clear all lineup selections?")) return;
  ClearLineupChoices();
  DisplayOpposingPitchers();
}

void BBMANAGERform::ComputerCommand_Click() {
  if (!Ask("Computer Generate Preferences?", "Computer Generate Preferences?")) return;
  // Taken only after Yes. Whatever the generation leaves alone is redrawn from Controls, and so
  // keeps the value the user had on screen.
  TakeControls();
  ComputerGeneratePreferences();
  ShowControls();
  DisplayOpposingPitchers();
}

// One Yes covers both the charts and the lineups, unlike a change of usage preference, which asks
// about each.
void BBMANAGERform::ResetDepth_Click() {
  if (!AskWarning("Reset depth charts and saved lineups?", "Reset depth charts and lineups?")) return;
  ResetDepthCharts();
  RebuildTeamLineups();
}

void BBMANAGERform::SaveAllTeamsCommand2_Click() {
  TakeControls();
  // Saved before the question, so answering No still leaves the current club's settings saved.
  SaveManagerSettings();
  const std::string question = "Use " + City() + " manager for all teams?";
  if (!Ask(question, question)) return;
  PitcherListChoices choices;
  choices.PullStarter = findChild<QComboBox*>("PullStarterList")->currentIndex();
  choices.PullReliever = findChild<QComboBox*>("PullRelieverList")->currentIndex();
  choices.PullWhenTired = findChild<QComboBox*>("PullWhenTiredList")->currentIndex();
  choices.StarterEpc = findChild<QComboBox*>("StarterEpcList")->currentIndex();
  choices.RelieverEpc = findChild<QComboBox*>("RelieverEpcList")->currentIndex();
  // Each setOverrideCursor needs one restoreOverrideCursor, so both the failing and the normal
  // path restore it. On failure that happens before the message, which would otherwise appear
  // under a wait cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    SetAllTeamsToCurrent(choices);
  } catch (const std::exception& error) {
    QApplication::restoreOverrideCursor();
    Dialogs().ShowMessage(error.what(), "Set All Teams To Above Settings");
    return;
  }
  QApplication::restoreOverrideCursor();
  ShowControls();
}

void BBMANAGERform::OkCommand_Click() {
  chooser_->hide();
  TakeControls();
  SaveManagerSettings();
  // Set before hiding, so a close event that follows passes through closeEvent without a question
  // or a second save.
  closing_ = true;
  hide();
}

// Closing the window is not a way to discard changes: Yes saves just as Ok does, and No ignores
// the event and keeps the window open. Once closing_ is set or the window is hidden, the event
// passes straight through.
void BBMANAGERform::closeEvent(QCloseEvent* event) {
  if (closing_ || !isVisible()) {
    QWidget::closeEvent(event);
    return;
  }
  if (!Ask("Exit Manager Screen?", "Exit Manager Screen?")) {
    event->ignore();
    return;
  }
  // The last change of a list or box that does not save itself is kept.
  TakeControls();
  SaveManagerSettings();
  closing_ = true;
  QWidget::closeEvent(event);
}

void BBMANAGERform::ExportManager_Click() {
  const std::string folder = exchange::ShowBBExportManager();
  // A cancelled dialog and a folder that does not exist end the same way, before anything is
  // saved.
  if (folder == exchange::kExportCanceled || !std::filesystem::is_directory(folder)) {
    Dialogs().ShowMessage("Export Canceled!", "Export Canceled!");
    return;
  }
  // The export call receives only the side, the club and the folder, so the values on screen are
  // taken and saved before it.
  TakeControls();
  SaveManagerSettings();
  try {
    const std::string name = teams::ExportClubManager(store::Cursor().CurrentSide, Team(), folder);
    Dialogs().ShowMessage("The file " + name + " has been saved in the folder:\n\n" + folder, "Saved!");
  } catch (const std::exception& error) {
    Dialogs().ShowMessage(error.what(), "Export Manager");
  }
}

void BBMANAGERform::ImportManager_Click() {
  exchange::OpenBBIMPORTCOACHESForTeam(Team());
  // Filling is raised only around the reload. ShowControls comes last because it merely copies
  // what the editor holds to the widgets.
  ManagerEditor().Filling = true;
  DisplayBbManager();
  ManagerEditor().Filling = false;
  ShowControls();
}

void ShowBBMANAGERform() {
  // Created at the first call, since a widget needs a running QApplication, and then kept for the
  // life of the program. Later calls reuse it, and showEvent refreshes its contents.
  static BBMANAGERform* window = nullptr;
  if (window == nullptr) window = new BBMANAGERform();
  platform::RunModal(window);
}

}  // namespace zephra::manager
