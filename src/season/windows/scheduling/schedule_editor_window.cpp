/*
 * Shows the league's schedule one day at a time and edits it in place. The table model keeps the
 * numbers of the day's games rather than copies, so a click finds the record through GameAt,
 * changes it in the store's tables and calls DisplaySked to rebuild the view. The calendar and
 * SetDate set currentMonth_ and currentDay_, which choose the day shown. Activate prepares
 * everything at each showing and must fill the team lists before the first display. Menu actions
 * and reports work on the same shared tables.
 */
#include "season/windows/scheduling/schedule_editor_window.h"

#include <algorithm>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_folder_file_list.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_window_background.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/schedule_builder/schedule_edits.h"
#include "season/schedule_builder/schedule_flags.h"
#include "season/schedule_builder/schedule_order.h"
#include "season/schedule_builder/schedule_reports.h"
#include "season/windows/openers.h"
#include "season/windows/scheduling/schedule_dialogs.h"
#include "season/windows/scheduling/scheduler_window.h"
#include "reports/windows/saving/csv_window.h"
#include "season/archive/played_game_box.h"
#include "season/schedule_builder/schedule_csv.h"
#include "season/schedule_builder/schedule_file_dialogs.h"
#include "store/setup/folders_state.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/open/league_opening.h"
#include "store/league/teams/team_numbers.h"
#include "store/files/file_error.h"
#include "store/state/game_facts.h"
#include "store/setup/background_picture.h"

namespace zephra::season {

namespace {

// Column numbers are written out in ScheduleDayModel::data and in DISPLAYgrid_Click as well, so
// moving or adding a column means changing both switches along with the headings and widths.
constexpr int kColumns = 12;
constexpr const char* kHeadings[kColumns] = {"",      "Time",   "Visitor", "",       "Home", "", "Score", " Winner",
                                             " Loser", "  Save", "Location (click to mod)", "Game"};
// Design widths, not pixels: DisplaySked scales them before use.
constexpr int kWidths[kColumns] = {900, 500, 1450, 250, 1450, 250, 730, 1200, 1200, 1200, 1930, 600};
constexpr char kTickerStars[] = " *****";
constexpr char kHiddenResult[] = "************";
constexpr char kTickerRefusal[] = "Game has been played but may not be viewed while the ten minute ticker is turned on.";

// Read from the league rules at each call, so a change of the check box takes effect at the next
// display.
bool TickerOn() { return store::League().LeagueRules.TenMinuteTicker != 0; }

// The length is passed explicitly, so the conversion does not depend on a terminating zero.
QString Text(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }

// Months count from 1 and the table from 0, so month 4 reads entry 3. A month outside 1 to 12
// gives an empty text instead of reading past the table.
std::string MonthName(int month) {
  return month >= 1 && month <= 12 ? std::string(narration::kMonthNames[month - 1]) : std::string();
}

using platform::Ask;
using platform::Tell;

// An import dialog opens on the folder it showed last, in this editor or an
// earlier one, else on `start`; a folder it still shows keeps its chosen file.
void ShowImportDialog(QDialog* dialog, ScheduleFileChooser* chooser, std::filesystem::path& kept,
                      const std::filesystem::path& start) {
  const std::filesystem::path folder = kept.empty() ? start : kept;
  if (chooser->Files()->Folder() != folder) chooser->SetFolder(Text(folder.string()));
  platform::RunModal(dialog);
  // Read once the dialog has closed, because the user may have changed folders in it. This happens
  // after a cancelled import too. The callers pass a reference into ScheduleFlags, so the value is
  // not lost with this window.
  kept = chooser->Files()->Folder();
}

// The lookup is guarded by Contains, so an unknown park number gives an empty text.
std::string ParkName(int park) {
  if (!store::Ballparks().Parks.Contains(park)) return {};
  return store::Parks(park).ParkName.Str();
}

}  // namespace

// The games are replaced between beginResetModel and endResetModel, which makes attached views
// drop their old indexes and ask for the new row count. The teams are kept as a pointer, so the
// caller's table must outlive its use by the model.
void ScheduleDayModel::Show(int month, int day, const SchedulingTeams* teams, bool ticker) {
  beginResetModel();
  ticker_ = ticker;
  month_ = month;
  day_ = day;
  teams_ = teams;
  games_.clear();
  const store::LeagueTables& league = store::League();
  // Two passes put day games before night games, each group in schedule order: if game 5 is at
  // night, 7 by day and 9 at night, the rows are 7, 5, 9. Games with status X are left out, while
  // deleted ones (D) stay listed so that a click can restore them.
  for (char letter : {'D', 'N'}) {
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& game = league.Schedule[n];
      if (game.Month == month && game.Day == day && !store::HasStatus(game, 'X') && store::DayNight(game) == letter) {
        games_.push_back(n);
      }
    }
  }
  endResetModel();
}

int ScheduleDayModel::rowCount(const QModelIndex& parent) const {
  // The extra row is the heading, which is part of the data because the table's own headers are
  // hidden. A flat table has no children, hence 0 for a valid parent.
  return parent.isValid() ? 0 : static_cast<int>(games_.size()) + 1;
}
int ScheduleDayModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant ScheduleDayModel::data(const QModelIndex& index, int role) const {
  if (index.row() == 0 && role == Qt::BackgroundRole) return QBrush(heading_);
  if (index.row() == 0 && role == Qt::ForegroundRole) return QBrush(Qt::white);
  if (role != Qt::DisplayRole || teams_ == nullptr) return {};
  const int column = index.column();
  if (index.row() == 0) {
    if (column == 0) return Text(MonthName(month_) + " " + std::to_string(day_));
    return kHeadings[column];
  }
  const int n = GameAt(index.row());
  // Game numbers start at 1, so 0 is free to mean that the row has no game.
  if (n == 0) return {};
  const store::ScheduleRecord& game = store::League().Schedule[n];
  const bool played = store::HasStatus(game, 'P');
  const bool hidden = played && ticker_;
  // Tested before the switch, so the score and the three pitcher columns of a played game are
  // masked in one place while the ticker is on. A new column that gives away a result has to be
  // covered here too.
  if (hidden && column >= 6 && column <= 9) return kHiddenResult;
  // An invalid team number yields an empty name instead of an index outside the team table.
  const auto city = [this](int t) { return store::IsTeamNumber(t) ? (*teams_)[t].City : std::string(); };
  switch (column) {
    case 0:
      switch (game.Status.bytes[0]) {
        case 'P': return "Played";
        case 'U': return "Unplayed";
        case 'D': return "Deleted";
        case 'N': return "Play Now";
        default: return {};
      }
    case 1: return store::DayNight(game) == 'D' ? "Day" : "Night";
    case 2:
    case 4: {
      // Index 1 is the visitor and 2 the home team, as in Runs and ManagerType.
      const int side = column == 2 ? 1 : 2;
      std::string text = city(side == 1 ? game.VisitorTeam : game.HomeTeam);
      if (played) text += " " + game.TeamRecords[side].Str();
      if (hidden) text += kTickerStars;
      return Text(text);
    }
    case 3: return Text(game.ManagerType[1].Str());
    case 5: return Text(game.ManagerType[2].Str());
    case 6: {
      if (!played) return {};
      // Runs of 3 and 5 in 11 innings read " 3-5  (11)". Nine innings or fewer add no count, and a
      // shortened game gets " (Rain)" at the end.
      std::string score = " " + std::to_string(game.Runs[1]) + "-" + std::to_string(game.Runs[2]);
      if (game.InningsPlayed > 9) score += "  (" + std::to_string(game.InningsPlayed) + ")";
      if (game.RainShortened.bytes[0] == 'Y') score += " (Rain)";
      return Text(score);
    }
    case 7: return played ? Text(game.WinningPitcherText.Str()) : QVariant();
    case 8: return played ? Text(game.LosingPitcherText.Str()) : QVariant();
    case 9: return played ? Text(game.SavePitcherText.Str()) : QVariant();
    case 10: {
      if (game.Park == 0) return "Neutral Park";
      int park = game.Park;
      // 9999 stands for the home team's own park, looked up at display time. A HomePark below 1 is
      // raised to 1. Park 0 was already answered above as neutral.
      if (park == 9999 && store::IsTeamNumber(game.HomeTeam)) park = std::max(1, (*teams_)[game.HomeTeam].HomePark);
      return Text(ParkName(park));
    }
    case 11: return game.GameOfDay;
    default: return {};
  }
}

BBSCHEDULEFORM::BBSCHEDULEFORM(QWidget* parent) : QDialog(parent) {
  setObjectName("BBSCHEDULEFORM");
  setWindowTitle("Zephra Baseball Schedule");
  auto* layout = new QVBoxLayout(this);
  auto* menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  ToolsMenu = menuBar->addMenu("Tools");
  ToolsMenu->setObjectName("ToolsMenu");

  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  DateLabel = new QLabel("Today", this);
  DateLabel->setObjectName("DateLabel");
  QFont big = DateLabel->font();
  big.setPointSize(big.pointSize() * 2);
  DateLabel->setFont(big);
  left->addWidget(DateLabel);
  left->addWidget(new QLabel("Schedule", this));
  File1 = new platform::FolderFileList(this, "*.skd");
  File1->setObjectName("File1");
  File1->setMaximumHeight(90);
  left->addWidget(File1);
  MonthView = new QCalendarWidget(this);
  MonthView->setObjectName("MonthView");
  left->addWidget(MonthView);
  top->addLayout(left);

  auto* right = new QVBoxLayout;
  TickerCheck = new QCheckBox("Ten Minute Ticker", this);
  TickerCheck->setObjectName("TickerCheck");
  right->addWidget(TickerCheck);
  auto* viewFrame = new QGroupBox("View Schedule", this);
  auto* viewLayout = new QHBoxLayout(viewFrame);
  LeagueCommand = new QPushButton("League", viewFrame);
  LeagueCommand->setObjectName("Command1");
  PrintList = new QComboBox(viewFrame);
  PrintList->setObjectName("PrintList");
  viewLayout->addWidget(LeagueCommand);
  viewLayout->addWidget(PrintList, 1);
  right->addWidget(viewFrame);

  auto* favoriteFrame = new QGroupBox("Favorite Team", this);
  auto* favoriteLayout = new QVBoxLayout(favoriteFrame);
  FavoriteList = new QComboBox(favoriteFrame);
  FavoriteList->setObjectName("FavoriteList");
  favoriteLayout->addWidget(FavoriteList);
  favoriteLayout->addWidget(new QLabel("Always human managed.", favoriteFrame));
  right->addWidget(favoriteFrame);

  BuildFrame = new QGroupBox("Build Game/Series", this);
  BuildFrame->setObjectName("BuildFrame");
  auto* buildLayout = new QGridLayout(BuildFrame);
  VisitorList = new QComboBox(BuildFrame);
  VisitorList->setObjectName("VisitorList");
  HomeList = new QComboBox(BuildFrame);
  HomeList->setObjectName("HomeList");
  SeriesLengthList = new QComboBox(BuildFrame);
  SeriesLengthList->setObjectName("SeriesLengthList");
  for (int n = 1; n <= 162; ++n) SeriesLengthList->addItem(QString::number(n));
  // Index 2 is a length of 3, since the entries start at 1; ADDGAMECommand_Click adds the 1 back.
  SeriesLengthList->setCurrentIndex(2);
  buildLayout->addWidget(new QLabel("Visitor", BuildFrame), 0, 0);
  buildLayout->addWidget(VisitorList, 0, 1);
  buildLayout->addWidget(new QLabel("Home", BuildFrame), 1, 0);
  buildLayout->addWidget(HomeList, 1, 1);
  buildLayout->addWidget(new QLabel("Series Length", BuildFrame), 2, 0);
  buildLayout->addWidget(SeriesLengthList, 2, 1);
  ADDGAMECommand = new QPushButton("&Add Series", BuildFrame);
  ADDGAMECommand->setObjectName("ADDGAMECommand");
  buildLayout->addWidget(ADDGAMECommand, 3, 0, 1, 2);
  right->addWidget(BuildFrame);
  auto* buttons = new QHBoxLayout;
  SAVECommand = new QPushButton("&Save", this);
  SAVECommand->setObjectName("SAVECommand");
  CANCELCOMMAND = new QPushButton("&Cancel", this);
  CANCELCOMMAND->setObjectName("CANCELCOMMAND");
  buttons->addWidget(SAVECommand);
  buttons->addWidget(CANCELCOMMAND);
  right->addLayout(buttons);
  right->addStretch();
  top->addLayout(right);
  layout->addLayout(top);

  DISPLAYgrid = new QTableView(this);
  DISPLAYgrid->setObjectName("DISPLAYgrid");
  // The view does not take ownership of the model, which belongs to this window.
  DISPLAYgrid->setModel(&model_);
  DISPLAYgrid->horizontalHeader()->hide();
  DISPLAYgrid->verticalHeader()->hide();
  DISPLAYgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(DISPLAYgrid, 1);
  resize(1100, 760);
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  // Without tracking, Qt reports mouse moves only while a button is held, and mouseMoveEvent could
  // not carry out the pending focus change on a plain move.
  setMouseTracking(true);

  // These dialogs are children of the editor and are created once, so their contents persist from
  // one opening to the next while the editor exists.
  scheduler_ = new VAVuvozadir2019(this);
  nameDialog_ = new BBNEWSCHEDULE(this);
  parkDialog_ = new BBchangeSKEDpark(this);
  csvImport_ = new BBImportCSVschedule(this);
  templateImport_ = new BBSCHEDULEtemplate(this);
  BuildMenu();

  connect(DISPLAYgrid, &QTableView::clicked, this,
          [this](const QModelIndex& index) { DISPLAYgrid_Click(index.row(), index.column()); });
  connect(ADDGAMECommand, &QPushButton::clicked, this, [this] { ADDGAMECommand_Click(); });
  // selectionChanged also fires when code sets the date, which is why the code that does so blocks
  // the calendar's signals first.
  connect(MonthView, &QCalendarWidget::selectionChanged, this, [this] { MonthView_DateChanged(); });
  connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
  // activated reports only a choice made by the user, so clearing and refilling the lists in
  // BuildTeamLists does not set off this handler or the one for PrintList.
  connect(FavoriteList, &QComboBox::activated, this, [this](int index) { FavoriteList_Click(index); });
  connect(TickerCheck, &QCheckBox::clicked, this, [this] { TickerCheck_Click(); });
  // 0 asks for the report on the whole league rather than on one team.
  connect(LeagueCommand, &QPushButton::clicked, this, [this] { ShowReport(0); });
  connect(PrintList, &QComboBox::activated, this, [this](int index) {
    if (index >= 0 && index < static_cast<int>(teamOrder_.size())) ShowReport(teamOrder_[index]);
  });
  // Edits are made directly in the store's tables as they happen. Leaving this way also calls
  // UnloadSortedSchedule, which Cancel does not.
  connect(SAVECommand, &QPushButton::clicked, this, [this] {
    UnloadSortedSchedule();
    hide();
  });
  connect(CANCELCOMMAND, &QPushButton::clicked, this, [this] {
    if (Ask("Exit without saving changes?")) hide();
  });
}

void BBSCHEDULEFORM::BuildMenu() {
  // Wraps each handler so that the day is displayed again after it, even when the handler returned
  // early because a question was declined. Handlers therefore need no display call of their own.
  const auto add = [this](QMenu* menu, const char* text, auto handler) {
    QAction* action = menu->addAction(text);
    action->setObjectName(text);
    connect(action, &QAction::triggered, this, [this, handler] {
      handler();
      DisplaySked();
    });
    return action;
  };
  add(ToolsMenu, "Erase Entire Schedule", [] {
    if (!Ask("Delete Current Schedule?")) return;
    // The count is set to 0 first, so UnloadSortedSchedule already finds an empty schedule;
    // LoadSchedule comes last.
    store::League().ScheduleCount = 0;
    UnloadSortedSchedule();
    store::LoadSchedule();
  });
  add(ToolsMenu, "Set All Managers Computer", [this] { SetAllManagers(true, true, 'C'); });
  add(ToolsMenu, "Set All Managers Human", [this] { SetAllManagers(true, true, 'H'); });
  add(ToolsMenu, "Set All Home Managers Human", [this] { SetAllManagers(false, true, 'H'); });
  QMenu* times = ToolsMenu->addMenu("Set All Game Times");
  add(times, "Day Games", [this] {
    if (Ask("Set all games to day games?")) SetAllTimes('D');
  });
  add(times, "Night Games", [this] {
    if (Ask("Set all games to night games?")) SetAllTimes('N');
  });
  // The action is kept in a member because Activate disables it once a game has been played.
  ShuffleCurrentScheduleMENU = add(ToolsMenu, "Shuffle Curent Schedule To Create New Schedule", [this] {
    const std::string question =
        "Create a new schedule by shuffling the current schedule? The new schedule will duplicate the current "
        "balance of division and league games.";
    if (!platform::CurrentDialogs().AskYesNo(question, "Create New Schedule?")) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool shuffled = ShuffleSchedule(teams_);
    // The normal cursor is back before the message appears, so the user does not answer it under a
    // wait cursor.
    QApplication::restoreOverrideCursor();
    Tell(shuffled ? "New Schedule Complete!" : "No team of the league takes part: the schedule is unchanged.");
  });
  // The file list is read again after the name dialog, so the file it
  // created or copied shows at once.
  add(ToolsMenu, "Create New Blank Schedule", [this] {
    nameDialog_->Prepare(false, "NewSchedule");
    platform::RunModal(nameDialog_);
    File1->SetFolder(store::Folders().LeagueFolder);
  });
  add(ToolsMenu, "Edit Schedule Name", [this] {
    nameDialog_->Prepare(true, Text(store::League().ScheduleFileName));
    platform::RunModal(nameDialog_);
    File1->SetFolder(store::Folders().LeagueFolder);
  });
  add(ToolsMenu, "Import .csv or .txt Schedule", [this] {
    ShowImportDialog(csvImport_, csvImport_->Chooser(), ScheduleFlags().CsvImportFolder,
                     store::Folders().LeagueFolder);
  });
  add(ToolsMenu, "Import Schedule Template", [this] {
    ShowImportDialog(templateImport_, templateImport_->Chooser(), ScheduleFlags().TemplateImportFolder,
                     store::Folders().ProgramFolder);
  });
  add(ToolsMenu, "Export CSV Schedule", [this] {
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : ScheduleExportRows(teams_)) rows.emplace_back(row.begin(), row.end());
    reports::ShowBBCsv({rows, {}});
  });
  add(ToolsMenu, "Txt File", [] {});
  add(ToolsMenu, "Computer &Generate Schedule", [this] {
    // The record is saved and the flag raised before the dialog opens, because RunModal returns
    // only after the dialog has closed. The flag is set again at each opening.
    store::SaveScheduleRecord();
    ScheduleFlags().SchedulerDefaultsPending = 1;
    platform::RunModal(scheduler_);
  });
}

void BBSCHEDULEFORM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs at each showing, so changes made to the league while the window was hidden are picked up.
  Activate();
}

bool BBSCHEDULEFORM::AnyPlayed() const {
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    if (store::HasStatus(league.Schedule[n], 'P')) return true;
  }
  return false;
}

// BuildTeamLists must come before SetDate, which ends in DisplaySked and so needs teams_ filled.
// Whether shuffling is allowed is also decided here, once per showing.
void BBSCHEDULEFORM::Activate() {
  File1->SetFolder(store::Folders().LeagueFolder);
  ShuffleCurrentScheduleMENU->setEnabled(!AnyPlayed());
  // The heading takes the window's background colour, darkened so that its
  // white text reads on the plain window as on the texture.
  model_.SetHeadingColor(palette().color(QPalette::Window).darker(300));
  TickerCheck->setChecked(TickerOn());
  BuildTeamLists();
  // The calendar shows the league's season.
  if (const int season = store::League().LeagueRules.ScheduleSeasonYear; season > 0) {
    // Unblocked, this change would run MonthView_DateChanged whenever the window is visible,
    // overwriting the current date with January 1 and saving the rules. The year set here matters
    // later: SetDate keeps the calendar's year and replaces just month and day.
    const QSignalBlocker block(MonthView);
    MonthView->setSelectedDate(QDate(season, 1, 1));
  }
  const EditorDate start = EditorStartDate();
  SetDate(start.Month, start.Day);
}

void BBSCHEDULEFORM::MonthView_DateChanged() {
  if (!isVisible()) return;
  QDate date = MonthView->selectedDate();
  // A move to another month lands on its first day: with April 12 current, choosing May 12 shows
  // May 1, and a second click on the 12th then selects it. The blocker keeps this correction from
  // calling the handler again.
  if (date.month() != currentMonth_) {
    date = QDate(date.year(), date.month(), 1);
    const QSignalBlocker block(MonthView);
    MonthView->setSelectedDate(date);
  }
  currentMonth_ = date.month();
  currentDay_ = date.day();
  // The shared game facts follow the calendar, so other code that reads them sees the chosen day.
  store::GameFacts& facts = store::CurrentGameFacts();
  facts.CurrentMonth = currentMonth_;
  facts.CurrentDay = currentDay_;
  DisplaySked();
  SaveRules();
  // The focus is not moved at once but at the next mouse move over the window, by mouseMoveEvent.
  focusPending_ = true;
}

void BBSCHEDULEFORM::mouseMoveEvent(QMouseEvent* event) {
  QDialog::mouseMoveEvent(event);
  // Works once per date change: the flag is cleared before the focus moves, so later mouse moves
  // do not pull the focus away from another control.
  if (!focusPending_) return;
  focusPending_ = false;
  VisitorList->setFocus();
}

void BBSCHEDULEFORM::File1_Click() {
  const std::string name = File1->SelectedName();
  if (name.empty()) return;
  // A file error is shown and the method goes on, so the date and the table are refreshed after a
  // failure as well as after a success.
  try {
    UseScheduleFile(name);
  } catch (const store::FileError& error) {
    Tell(error.what());
  }
  const EditorDate start = EditorStartDate();
  SetDate(start.Month, start.Day);
}

void BBSCHEDULEFORM::FavoriteList_Click(int index) {
  // An index outside teamOrder_ is ignored, so no team number is read from beyond the list.
  if (index < 0 || index >= static_cast<int>(teamOrder_.size())) return;
  MakeFavoriteHuman(teamOrder_[index]);
  DisplaySked();
}

void BBSCHEDULEFORM::TickerCheck_Click() {
  // The rule is stored and saved before the redraw, because DisplaySked reads it again to decide
  // whether results are masked.
  store::League().LeagueRules.TenMinuteTicker = TickerCheck->isChecked() ? 1 : 0;
  SaveRules();
  DisplaySked();
}

// The exception is caught here because the callers are Qt event handlers, which must not let one
// escape. If writing fails, the new rule still applies in memory.
void BBSCHEDULEFORM::SaveRules() {
  try {
    store::SaveLeagueRules();
  } catch (const store::FileError& error) {
    Tell(error.what());
  }
}

void BBSCHEDULEFORM::SetDate(int month, int day) {
  currentMonth_ = month;
  currentDay_ = day;
  // With signals blocked, MonthView_DateChanged does not run: setting the date from code neither
  // changes the shared game facts nor saves the rules, and the day is not pulled back to the first
  // of the month.
  const QSignalBlocker block(MonthView);
  MonthView->setSelectedDate(QDate(MonthView->selectedDate().year(), month, day));
  DisplaySked();
}

void BBSCHEDULEFORM::BuildTeamLists() {
  teams_ = GatherSchedulingTeams();
  teamOrder_.clear();
  VisitorList->clear();
  HomeList->clear();
  PrintList->clear();
  FavoriteList->clear();
  for (int t : store::kTeamNumbers) {
    if (!teams_[t].InLeague) continue;
    teamOrder_.push_back(t);
    // All four lists and teamOrder_ gain one entry per team in the same pass, so an index means
    // the same team in each. If the first league teams are 3 and 7, index 1 is team 7 everywhere.
    // Sorting a single list would break this.
    for (QComboBox* list : {VisitorList, HomeList, PrintList, FavoriteList}) list->addItem(Text(teams_[t].City));
  }
  // An empty combo box selects its first item when one is added. Resetting to -1 means no team is
  // chosen until the user picks one.
  for (QComboBox* list : {VisitorList, HomeList, PrintList, FavoriteList}) list->setCurrentIndex(-1);
}

void BBSCHEDULEFORM::DisplaySked() {
  // The ticker state is handed over at each display, so the model does not read the rule itself.
  model_.Show(currentMonth_, currentDay_, &teams_, TickerOn());
  // The design's widths, widened where this font's text would be cut.
  for (int c = 0; c < kColumns; ++c) {
    // For the visitor column, 1450 * 1.0823... / 15 is about 104.6, cut to 104 pixels. The column
    // is then fitted to its contents, and the wider of the two widths wins, so this order of calls
    // is needed.
    const int design = static_cast<int>(kWidths[c] * 1.0823539081121065 / 15);
    DISPLAYgrid->resizeColumnToContents(c);
    DISPLAYgrid->setColumnWidth(c, std::max(design, DISPLAYgrid->columnWidth(c)));
  }
  const std::string date = MonthName(currentMonth_) + " " + std::to_string(currentDay_);
  DateLabel->setText(Text(date));
  BuildFrame->setTitle(Text("Build Game/Series - " + date));
  ADDGAMECommand->setText(Text("Add Series " + date));
}

void BBSCHEDULEFORM::DISPLAYgrid_Click(int row, int column) {
  // Stored in a member because ShowBoxScore uses it after this lookup. Clicks on rows without a
  // game end at the next line.
  editedGame_ = model_.GameAt(row);
  if (editedGame_ == 0) return;
  // A reference, so the changes below go straight into the schedule; a copy would lose them.
  store::ScheduleRecord& game = store::League().Schedule[editedGame_];
  const bool played = store::HasStatus(game, 'P');
  // Reports the refusal and returns it, so a case can test and tell in one step.
  const auto refusePlayed = [played] {
    if (played) Tell("This game has been played");
    return played;
  };
  switch (column) {
    case 0: {
      if (played) break;
      // Once any game has been played, a change of status takes two confirmations, unless the
      // game's LoadedStatus is X.
      if (AnyPlayed() && game.LoadedStatus.bytes[0] != 'X') {
        const std::string question = "The season has already begun! Delete this game?";
        if (!platform::CurrentDialogs().AskYesNo(question, question)) break;
        if (!platform::CurrentDialogs().AskYesNo("Please Confirm!", question)) break;
      }
      // Unplayed and play-now games both become deleted, and a deleted game comes back as
      // unplayed, so N is not restored by a second click. Other states are left as they are.
      if (store::HasStatus(game, 'U') || store::HasStatus(game, 'N')) {
        store::SetStatus(game, 'D');
      } else if (store::HasStatus(game, 'D')) {
        store::SetStatus(game, 'U');
      }
      break;
    }
    case 1:
      if (!refusePlayed()) store::SetDayNight(game, store::DayNight(game) == 'D' ? 'N' : 'D');
      break;
    case 3:
    case 5: {
      if (refusePlayed()) break;
      // Column 3 is the visitor's manager and column 5 the home manager. C and H swap; another
      // letter stays unchanged.
      char& type = game.ManagerType[column == 3 ? 1 : 2].bytes[0];
      if (type == 'C') {
        type = 'H';
      } else if (type == 'H') {
        type = 'C';
      }
      break;
    }
    case 11:
      // Toggles between 1 and 2; a value other than 1 becomes 1.
      if (!refusePlayed()) game.GameOfDay = game.GameOfDay == 1 ? 2 : 1;
      break;
    case 10:
      // A played game is refused before the question is asked. The park dialog acts on the game
      // given by SetGame, so that call has to come before the dialog opens.
      if (refusePlayed() || !Ask("Are you sure you want to change the location for this game?")) break;
      parkDialog_->SetGame(editedGame_);
      platform::RunModal(parkDialog_);
      break;
    // Team, score and pitcher columns lead to the box score, which is held back while the ticker
    // is on so that it does not reveal a masked result.
    default:
      if (!played) {
        Tell("This game has not been played");
      } else if (TickerOn()) {
        Tell(kTickerRefusal);
      } else {
        ShowBoxScore();
      }
      break;
  }
  // Reached from every case, so the table is rebuilt even when nothing changed.
  DisplaySked();
}

// Relies on editedGame_ set by the click. The box is written first, then the report kind is set,
// and only then is the report started. The cursor is restored on both the failing and the normal
// path.
void BBSCHEDULEFORM::ShowBoxScore() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    WriteScheduledGameBox(editedGame_);
  } catch (const store::FileError& error) {
    QApplication::restoreOverrideCursor();
    Tell(error.what());
    return;
  }
  QApplication::restoreOverrideCursor();
  reports::Report().ReportKind = "BOX";
  reports::StatReportXXX();
}

void BBSCHEDULEFORM::ADDGAMECommand_Click() {
  // Turns a list index into a team number. With nothing selected the index is -1 and the result is
  // 0, which is passed on for AddSeriesGames to judge.
  const auto chosen = [this](QComboBox* list) {
    const int index = list->currentIndex();
    return index >= 0 && index < static_cast<int>(teamOrder_.size()) ? teamOrder_[index] : 0;
  };
  const std::string refusal = AddSeriesGames(currentMonth_, currentDay_, SeriesLengthList->currentIndex() + 1,
                                             chosen(VisitorList), chosen(HomeList));
  // An empty text means there was no refusal to show.
  if (!refusal.empty()) Tell(refusal);
  DisplaySked();
}

void BBSCHEDULEFORM::SetAllManagers(bool visitor, bool home, char type) {
  store::LeagueTables& league = store::League();
  // Schedule entries count from 1 up to and including ScheduleCount. The loop does not look at the
  // status, so played and deleted games are changed too.
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    if (visitor) league.Schedule[n].ManagerType[1].bytes[0] = type;
    if (home) league.Schedule[n].ManagerType[2].bytes[0] = type;
  }
}

void BBSCHEDULEFORM::SetAllTimes(char letter) {
  store::LeagueTables& league = store::League();
  // Like SetAllManagers, this covers each entry whatever its status, unlike a click on the Time
  // column, which refuses played games.
  for (int n = 1; n <= league.ScheduleCount; ++n) store::SetDayNight(league.Schedule[n], letter);
}

void BBSCHEDULEFORM::ShowReport(int team) {
  // The report text is written before the kind is set and the viewer started, the same order as in
  // ShowBoxScore.
  WriteScheduleReport(team == 0 ? LeagueScheduleReport(teams_) : TeamScheduleReport(teams_, team));
  reports::Report().ReportKind = "SCHEDULE";
  reports::StatReportXXX();
}

void ShowScheduleEditor(QWidget* parent) {
  // The editor lives on the stack for one call, and its child dialogs go with it. The next call
  // starts with new ones, though the import folders persist in ScheduleFlags.
  BBSCHEDULEFORM editor(parent);
  platform::RunModal(&editor);
}

}  // namespace zephra::season
