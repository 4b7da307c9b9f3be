/*
 * Shows the league schedule by day and plays marked games one after another. A play command marks
 * games and starts a run inside RunCommand; from then on a zero-interval timer carries the run,
 * one tick showing the next game and the following tick playing it. The run's flags live in
 * RunState(), outside the window, so each tick reads them afresh before it goes on. While a run
 * lasts, the window holds a league image scope that keeps the file writes back, and EndRunScope
 * writes them out. Showing the window reads the league again and turns a run off, so
 * currentMonth_, currentDay_ and the lists are set anew from the schedule.
 */
#include "season/windows/autoplay/autoplay_window.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/windows/game_setup/openers.h"
#include "manager/screen_services.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_showing.h"
#include "season/autoplay/autoplay_run.h"
#include "season/autoplay/autoplay_state.h"
#include "season/schedule_screen/day_tiles.h"
#include "season/autoplay/game_marking.h"
#include "season/autoplay/played_box_check.h"
#include "season/game_selection.h"
#include "season/state.h"
#include "season/windows/autoplay/day_list_model.h"
#include "season/windows/autoplay/now_playing_frame.h"
#include "season/windows/openers.h"
#include "store/files/file_error.h"
#include "store/league/address_book.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_numbers.h"
#include "store/files/league_image.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "teams/windows/rosters_board/openers.h"

namespace zephra::season {

namespace {

constexpr char kCaption[] = "Zephra Baseball Scheduled Games";
constexpr char kLightYellow[] = "background-color: #FFFFC0;";
// The setup's mark that the roster hint has been shown.
constexpr std::int16_t kHintShown = 99;

// A report open over the window reads its date: the date stays meanwhile.
bool ReportWindowShowing() { return platform::AnyWindowShowing({"BBSTATREPORT"}); }

// Months count from 1 and the table from 0, so month 4 reads entry 3. A month outside 1 to 12
// gives an empty string instead of reading past the table.
std::string MonthName(int month) {
  return month >= 1 && month <= 12 ? std::string(narration::kMonthNames[static_cast<std::size_t>(month - 1)]) : "";
}
// Takes at most three characters of the table's entry, so an entry of four letters would still
// give a three-letter caption. A month out of range gives an empty string, as in MonthName.
std::string MonthAbbreviation(int month) {
  return month >= 1 && month <= 12
             ? std::string(narration::kMonthAbbreviations[static_cast<std::size_t>(month - 1)].substr(0, 3))
             : "";
}

// February always has 28 days here.
int DaysIn(int month) {
  // UpdateAutoplayCalendarDates and SetMonthDate limit their day with this, so 29 February picked
  // on the calendar becomes day 28.
  if (month == 2) return 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

// The value is the index of the League Display menu: 0 for both leagues, 1 or 2 for one of them.
// It is read from the league rules at each call, so a menu change counts at once.
int Filter() { return store::League().LeagueRules.AutoplayDisplayChoice; }

// Only the item of the stored choice shows checked: a click the window
// refuses has toggled its item already.
void CheckOnly(const platform::ControlArray<QAction>& items, int chosen) {
  // setChecked does not emit triggered, the signal the menu handlers are connected to, so
  // correcting the marks here does not run a handler again.
  for (const auto& [i, item] : items) item->setChecked(i == chosen);
}
bool Ticker() { return store::League().LeagueRules.TenMinuteTicker != 0; }

std::vector<int> LeagueTeamsByCity() {
  std::vector<int> teams;
  for (int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague == 1) teams.push_back(t);
  }
  // The stable sort keeps teams of the same city in team number order, so the list does not
  // shuffle between two activations.
  std::stable_sort(teams.begin(), teams.end(), [](int a, int b) {
    return store::Teams(a).City.Raw() < store::Teams(b).City.Raw();
  });
  return teams;
}

}  // namespace

// Creates the widgets and their connections once. The league's own content comes later, from
// Form_Activate, each time the window is shown.
BBAUTOPLAY::BBAUTOPLAY(QWidget* parent) : QDialog(parent) {
  setObjectName("BBAUTOPLAY");
  setWindowTitle(kCaption);
  // The layout has to exist before BuildMenus, which hangs the menu bar on layout(); without it
  // that pointer would be null.
  auto* root = new QVBoxLayout(this);
  BuildMenus();

  auto* top = new QHBoxLayout;
  Frame2 = new QFrame(this);
  Frame2->setObjectName("Frame2");
  Frame2->setFrameShape(QFrame::Panel);
  Frame2->setFixedWidth(210);
  // With tracking on, mouse moves arrive without a button held down. eventFilter needs them to
  // take the focus off the calendar.
  Frame2->setMouseTracking(true);
  Frame2->installEventFilter(this);
  BuildCommandPanel(Frame2);
  top->addWidget(Frame2);

  AutoplayOutsidePicture = new QFrame(this);
  AutoplayOutsidePicture->setObjectName("AutoplayOutsidePicture");
  AutoplayOutsidePicture->setMinimumSize(420, 300);
  AutoplayInsidePicture = new QWidget(AutoplayOutsidePicture);
  AutoplayInsidePicture->setObjectName("AutoplayInsidePicture");
  AutoPlayScroll = new QScrollBar(Qt::Vertical, AutoplayOutsidePicture);
  AutoPlayScroll->setObjectName("AutoPlayScroll");
  AutoPlayScroll->setRange(0, 0);
  // The inner picture has no layout of its own, so scrolling works by placing the tiles again for
  // the new scroll value.
  connect(AutoPlayScroll, &QScrollBar::valueChanged, this, [this] { PlaceTiles(); });
  Label2 = new QLabel("No Games Scheduled", AutoplayInsidePicture);
  Label2->setObjectName("Label2");
  Label2->hide();
  LeagueLogoImage = new QLabel(AutoplayInsidePicture);
  LeagueLogoImage->setObjectName("LeagueLogoImage");
  ExtraLeagueAndDateLabelPicture = new QFrame(AutoplayOutsidePicture);
  ExtraLeagueAndDateLabelPicture->setObjectName("ExtraLeagueAndDateLabelPicture");
  ExtraLeagueAndDateLabelPicture->setFrameShape(QFrame::Box);
  ExtraLeagueAndDateLabel = new QLabel(ExtraLeagueAndDateLabelPicture);
  ExtraLeagueAndDateLabel->setObjectName("ExtraLeagueAndDateLabel");
  ExtraLeagueAndDateLabel->setAlignment(Qt::AlignCenter);
  ExtraLeagueAndDateLabelPicture->hide();
  top->addWidget(AutoplayOutsidePicture, 1);

  LeaderTab = new QTabWidget(this);
  LeaderTab->setObjectName("LeaderTab");
  BuildLeaderPages();
  // Every tab's name in full, without scrolling the tab row.
  LeaderTab->setStyleSheet("QTabBar::tab { padding: 3px 6px; }");
  // Measured after the pages and the style are set, since both change the width of the tab row. A
  // row of 300 gives 308; a row of 250 gives 258, so the minimum of 280 holds.
  LeaderTab->setMinimumWidth(std::max(280, LeaderTab->tabBar()->sizeHint().width() + 8));
  // Connected after the pages are built: adding the first page changes the current tab, and
  // LeaderTab_Click would then save the setup and draw a window that is only half built.
  connect(LeaderTab, &QTabWidget::currentChanged, this, [this](int index) { LeaderTab_Click(index); });
  top->addWidget(LeaderTab);
  root->addLayout(top, 3);

  StandingsPicture = new QFrame(this);
  StandingsPicture->setObjectName("StandingsPicture");
  auto* standings = new QHBoxLayout(StandingsPicture);
  standings->setContentsMargins(2, 2, 2, 2);
  // The grids are keyed from 1, not 0, and start hidden. eventFilter gives the focus to grid 1.
  for (int d = 1; d <= 12; ++d) {
    auto* grid = StandingsGrid2019.Add(d, new QTableWidget(0, 4, StandingsPicture));
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setStyleSheet("QHeaderView::section { background: black; color: white; }");
    grid->hide();
    standings->addWidget(grid);
  }
  UpcomingGamesGrid = new QTableWidget(0, 2, StandingsPicture);
  UpcomingGamesGrid->setObjectName("UpcomingGamesGrid");
  UpcomingGamesGrid->verticalHeader()->hide();
  UpcomingGamesGrid->setHorizontalHeaderLabels({"", "Upcoming Games"});
  UpcomingGamesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  standings->addWidget(UpcomingGamesGrid, 2);
  root->addWidget(StandingsPicture, 2);

  dayList_ = new DayListModel(this);
  DISPLAYgrid = new QTableView(this);
  DISPLAYgrid->setObjectName("DISPLAYgrid");
  DISPLAYgrid->setModel(dayList_);
  DISPLAYgrid->hide();

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // An interval of 0 fires whenever the event loop has nothing else to do. The timer therefore has
  // to be stopped when a run ends, or it would keep the processor busy.
  Timer1->setInterval(0);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  resize(1180, 760);
  // The run shows its pointer and puts its Play buttons out here.
  RunState().BusyPointer = runPointer_.Switch();
  // RunState() outlives this window and the lambda holds a pointer to it, so the destructor has to
  // take both hooks out again.
  RunState().PlayButtonsOut = [this] { ColourPlayButtons(0); };
}

// The held writes go out first. The pointer is then put back and the hooks are emptied, so that
// the run state cannot call into a window that is gone.
BBAUTOPLAY::~BBAUTOPLAY() {
  EndRunScope();
  runPointer_.Set(false);
  RunState().BusyPointer = {};
  RunState().PlayButtonsOut = {};
}

// Builds the left column from top to bottom. The lists stay empty here; Form_Activate and
// SetSelectLists fill them.
void BBAUTOPLAY::BuildCommandPanel(QWidget* panel) {
  auto* layout = new QVBoxLayout(panel);
  LeagueNameLabel = new QLabel("League", panel);
  LeagueNameLabel->setObjectName("LeagueNameLabel");
  LeagueNameLabel->setAlignment(Qt::AlignCenter);
  LeagueNameLabel->setWordWrap(true);
  layout->addWidget(LeagueNameLabel);
  MonthView = new QCalendarWidget(panel);
  MonthView->setObjectName("MonthView");
  MonthView->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // The panel is narrow: three-letter day names would be cut.
  MonthView->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  connect(MonthView, &QCalendarWidget::clicked, this, [this] { MonthView_DateClick(); });
  // Turning the calendar to another month selects the first day of that month: from 18 June, the
  // next page gives 1 July. Page changes are ignored while a game is in progress, while the window
  // is hidden and while a report is reading the date.
  connect(MonthView, &QCalendarWidget::currentPageChanged, this, [this](int, int month) {
    if (gridRedrawing_ || game::Game().GameInProgress || !isVisible() || ReportWindowShowing()) return;
    if (month != currentMonth_) {
      currentDay_ = 1;
      // The flag stops a page change set off by setSelectedDate from entering this handler again.
      // It has to be off before UpdateAutoplayCalendarDates, which returns at once while it is
      // set.
      gridRedrawing_ = true;
      MonthView->setSelectedDate(QDate(MonthView->yearShown(), month, 1));
      gridRedrawing_ = false;
    }
    UpdateAutoplayCalendarDates();
  });
  layout->addWidget(MonthView);
  DateLabel = new QLabel("Today", panel);
  DateLabel->setObjectName("DateLabel");
  DateLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(DateLabel);
  SeasonCompleteLabel = new QLabel("Season Complete", panel);
  SeasonCompleteLabel->setObjectName("SeasonCompleteLabel");
  SeasonCompleteLabel->hide();
  layout->addWidget(SeasonCompleteLabel);
  StatusLabel = new QLabel(panel);
  StatusLabel->setObjectName("StatusLabel");
  layout->addWidget(StatusLabel);
  // The button numbers run from 1 to 4 and are cast to PlayDayChoice on a click, so the order of
  // the captions must match that type. SetPlayButtonCaptions later puts the date into the first
  // three.
  const char* captions[] = {"Play Day", "Play Through", "Play Month", "Play All Games"};
  for (int i = 1; i <= 4; ++i) {
    auto* button = PlayDayCommand.Add(i, new QPushButton(captions[i - 1], panel));
    connect(button, &QPushButton::clicked, this, [this, i] { PlayDayCommand_Click(i); });
    layout->addWidget(button);
  }
  auto* stopRow = new QHBoxLayout;
  PauseCommand = new QPushButton("Pause", panel);
  PauseCommand->setObjectName("PauseCommand");
  connect(PauseCommand, &QPushButton::clicked, this, [this] { PauseCommand_Click(); });
  CancelCommand = new QPushButton("Cancel", panel);
  CancelCommand->setObjectName("CancelCommand");
  connect(CancelCommand, &QPushButton::clicked, this, [this] { CANCELCOMMAND_Click(); });
  stopRow->addWidget(PauseCommand);
  stopRow->addWidget(CancelCommand);
  layout->addLayout(stopRow);
  layout->addWidget(new QLabel("Play All Games For:", panel));
  SelectTeamList = new QComboBox(panel);
  SelectTeamList->setObjectName("SelectTeamList");
  // The activated signal comes from a choice by the user, not from code. Form_Activate can
  // therefore fill the list and set its index to -1 without starting a run.
  connect(SelectTeamList, &QComboBox::activated, this, [this](int i) { SelectTeamList_Click(i); });
  layout->addWidget(SelectTeamList);
  layout->addWidget(new QLabel("Favorite Team (Human Coach)", panel));
  FavoriteTeamList = new QComboBox(panel);
  FavoriteTeamList->setObjectName("FavoriteTeamList");
  connect(FavoriteTeamList, &QComboBox::activated, this, [this](int i) { FavoriteTeamList_Click(i); });
  layout->addWidget(FavoriteTeamList);
  OpeningCheck = new QCheckBox("Opening Screen", panel);
  OpeningCheck->setObjectName("OpeningCheck");
  // Reacts to clicked, so the setChecked in Form_Activate does not write the setup file. A click
  // that leaves the stored value as it was writes nothing either.
  connect(OpeningCheck, &QCheckBox::clicked, this, [](bool checked) {
    store::SetupRecord& setup = store::Setup();
    const int wanted = checked ? 1 : 0;
    if (setup.StartupScreenChoice == wanted) return;
    setup.StartupScreenChoice = static_cast<std::uint8_t>(wanted);
    store::SaveSetupFile();
  });
  layout->addWidget(OpeningCheck);
  PlayHumanGamesLastCheck = new QCheckBox("Play Human Games Last", panel);
  PlayHumanGamesLastCheck->setObjectName("PlayHumanGamesLastCheck");
  connect(PlayHumanGamesLastCheck, &QCheckBox::clicked, this, [](bool checked) {
    store::Setup().AutoplayPlayHumanGamesLast = checked ? 1 : 0;
    store::SaveSetupFile();
  });
  layout->addWidget(PlayHumanGamesLastCheck);

  // This frame holds the controls that mark and unmark games by hand and play what is marked. It
  // stays hidden until the Alt-T command finds its folder.
  Frame4 = new QFrame(panel);
  Frame4->setObjectName("Frame4");
  auto* hidden = new QVBoxLayout(Frame4);
  PLAYCommand = new QPushButton("&Play!", Frame4);
  PLAYCommand->setObjectName("PLAYCommand");
  connect(PLAYCommand, &QPushButton::clicked, this, [this] { PlayCommand_Click(); });
  SelectList = new QListWidget(Frame4);
  SelectList->setObjectName("SelectList");
  connect(SelectList, &QListWidget::itemClicked, this, [this] { SelectList_Click(SelectList->currentRow()); });
  DeselectList = new QListWidget(Frame4);
  DeselectList->setObjectName("DeselectList");
  connect(DeselectList, &QListWidget::itemClicked, this, [this] { DeselectList_Click(DeselectList->currentRow()); });
  UnselectTeamList = new QComboBox(Frame4);
  UnselectTeamList->setObjectName("UnselectTeamList");
  connect(UnselectTeamList, &QComboBox::activated, this, [this](int i) { UnselectTeamList_Click(i); });
  for (QWidget* w : std::initializer_list<QWidget*>{PLAYCommand, SelectList, DeselectList, UnselectTeamList}) {
    hidden->addWidget(w);
  }
  Frame4->hide();
  layout->addWidget(Frame4);
  // The button is in no layout and sits far outside the panel, so it is reached by its Alt+T
  // shortcut and not with the mouse.
  AltTCommand = new QPushButton("Alt-&T", panel);
  AltTCommand->setObjectName("AltTCommand");
  AltTCommand->setGeometry(-999, -999, 100, 20);
  connect(AltTCommand, &QPushButton::clicked, this, [this] {
    // The folder is looked for two levels above the data root: a data root of x/y/data gives
    // x/developer-root. With the error code passed in, a folder that is missing or cannot be read
    // gives false and no exception.
    const std::filesystem::path developer = store::Folders().DataRoot.parent_path().parent_path() / "developer-root";
    std::error_code error;
    if (std::filesystem::is_directory(developer, error)) Frame4->show();
  });
  layout->addStretch();
}

void BBAUTOPLAY::BuildMenus() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  QMenu* options = bar->addMenu("Display");
  options->setObjectName("OptionsMenu");
  QMenu* leagues = options->addMenu("League Display");
  // The item's index is the value stored as AutoplayDisplayChoice. The captions of items 1 and 2
  // are placeholders until Form_Activate writes the league names into them.
  for (int i = 0; i <= 2; ++i) {
    QAction* item = LeagueDisplaySubMenu.Add(i, leagues->addAction(i == 0 ? "Both Leagues" : "League"));
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, i] { LeagueDisplaySubMenu_Click(i); });
  }
  QMenu* speed = options->addMenu("Computer Vs Computer Speed");
  for (int i = 0; i <= 1; ++i) {
    QAction* item = ComputerVsComputerSubMenu.Add(i, speed->addAction(i == 0 ? "Instant" : "Regular - View Plays"));
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, i] { ComputerVsComputerSubMenu_Click(i); });
  }
  TenMinuteTickerMenu = options->addAction("Ten Minute Ticker - Hide Scores");
  TenMinuteTickerMenu->setObjectName("TenMinuteTickerMenu");
  TenMinuteTickerMenu->setCheckable(true);
  connect(TenMinuteTickerMenu, &QAction::triggered, this, [this] { TenMinuteTickerMenu_Click(); });
  QMenu* tools = bar->addMenu("Tools");
  tools->setObjectName("ToolsMenu");
  // Wraps a command so that the flags are tested at the click, not when the menu is built. The
  // command is captured by copy because the menu item lives longer than this function. The manager
  // items below go without the wrapper, as SetAllManagers makes its own test.
  const auto guarded = [this](const std::function<void()>& command) {
    return [this, command] {
      if (RunState().AutoPlayPaused || game::Game().GameInProgress) {
        QApplication::beep();
        return;
      }
      command();
    };
  };
  connect(tools->addAction("Game Preferences"), &QAction::triggered, this, guarded([] { gamescreen::OpenBBGAMESETUP(); }));
  connect(tools->addAction("League Rules"), &QAction::triggered, this, guarded([] { OpenBBRULESFORM(); }));
  connect(tools->addAction("Set All Managers To Computer(C)"), &QAction::triggered, this, [this] {
    SetAllManagers('C', 'C');
  });
  connect(tools->addAction("Set All Managers To Human(H)"), &QAction::triggered, this, [this] {
    SetAllManagers('H', 'H');
  });
  // A visitor value of 0 tells SetAllManagers to leave the visiting managers as they are.
  connect(tools->addAction("Set All Home Managers To Human(H)"), &QAction::triggered, this, [this] {
    SetAllManagers(0, 'H');
  });
}

// Qt also sends this event when the window system shows the window again, for example after it was
// minimised, so Form_Activate must cope with being called many times on one window.
void BBAUTOPLAY::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

// Brings the window in line with the league on disk. A game in progress stops it halfway: the
// menus and the favorite list are refreshed, but the run flags, the team lists and the day shown
// are left alone.
void BBAUTOPLAY::Form_Activate() {
  // The flag works once: it skips a single activation and clears itself, so the next one runs in
  // full.
  if (skipNextActivate_) {
    skipNextActivate_ = false;
    return;
  }
  if (game::Game().GameWindowVisible) return;
  OpeningCheck->setChecked(store::Setup().StartupScreenChoice == 1);
  // Comes before the rules and teams are read below, so the menu texts and lists show the league
  // as it was just opened.
  ReadLeagueAgain();
  DisplayLeagueLogo();
  PlayHumanGamesLastCheck->setChecked(store::Setup().AutoplayPlayHumanGamesLast != 0);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  LeagueDisplaySubMenu(1)->setText(platform::ToQString("League 1 " + rules.League1Name.Str()));
  LeagueDisplaySubMenu(2)->setText(platform::ToQString("League 2 " + rules.League2Name.Str()));
  CheckOnly(LeagueDisplaySubMenu, rules.AutoplayDisplayChoice);
  CheckOnly(ComputerVsComputerSubMenu, store::Setup().ComputerGameMode);
  TenMinuteTickerMenu->setChecked(rules.TenMinuteTicker != 0);

  const std::vector<int> byCity = LeagueTeamsByCity();
  FavoriteTeamList->clear();
  FavoriteTeamList->addItem("None");
  // This vector runs parallel to the combo box, and FavoriteTeamList_Click uses the row as its
  // index. Row 0 is "None" and stands for team 0, so each item added below needs its push_back.
  favoriteTeamChoices_ = {0};
  for (int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague != 1) continue;
    std::string name = store::Teams(t).City.Str();
    // With team years on, a team of season 1975 in Boston is listed as "1975 Boston".
    if (store::Screen().ShowTeamYears) name = std::to_string(store::Teams(t).Season) + " " + name;
    FavoriteTeamList->addItem(platform::ToQString(name));
    favoriteTeamChoices_.push_back(t);
  }
  // No row is current, so the box shows its row of dashes until the user picks a team.
  FavoriteTeamList->setCurrentIndex(-1);
  FavoriteTeamList->setPlaceholderText(QString(40, '-'));
  const int tab = store::Setup().ScheduledGamesTab;
  {
    // Without the blocker, setting the tab would run LeaderTab_Click, which saves the setup and
    // draws the schedule before the day has been chosen.
    const QSignalBlocker quiet(LeaderTab);
    // A stored tab of 5 or more falls back to the first tab; 0 to 4 are used as they are.
    LeaderTab->setCurrentIndex(tab >= 5 ? 0 : tab);
  }
  if (game::Game().GameInProgress) return;

  game::Game().LineupEditedInGame = false;
  SetCalendarYear(store::Teams(1).Season);
  RunState().TimerContinuation = false;
  RunState().AutoPlayTimerOn = false;
  // The rows of both combo boxes index this vector, so the three have to be filled in the same
  // order.
  selectableTeams_ = byCity;
  SelectTeamList->clear();
  UnselectTeamList->clear();
  for (int t : selectableTeams_) {
    SelectTeamList->addItem(platform::ToQString(store::Teams(t).City.Str()));
    UnselectTeamList->addItem(platform::ToQString(store::Teams(t).City.Str()));
  }
  SelectTeamList->setCurrentIndex(-1);
  DisplayNextDayOnSchedule();
  // This call and the next may open a message and wait for an answer, so they come last, when the
  // lists and the day are already set.
  TellPlayedGamesWithoutBox();
  ShowRosterHintOnce();
}

// A day a run could not save holds no played game; a league whose schedule
// and files still disagree (left so by an older program) is told once.
void BBAUTOPLAY::TellPlayedGamesWithoutBox() {
  std::string& checked = RunState().BoxFilesCheckedIn;
  const std::string folder = store::Folders().LeagueFolder.string();
  // The folder is remembered in the run state, not in the window, so opening a new window on the
  // same league does not check again. Just the last folder is kept: going from one league to
  // another and back checks the first one twice.
  if (checked == folder) return;
  checked = folder;
  const std::string text = PlayedGamesWithoutBoxText(PlayedGamesWithoutBox());
  if (!text.empty()) platform::CurrentDialogs().ShowMessage(text, "Scheduled Games");
}

void BBAUTOPLAY::ReadLeagueAgain() {
  store::TeamRecord& first = store::Teams(1);
  // A season outside 1850 to 2100 is replaced before it is used to load the address book; a season
  // of 0, for example, becomes 2015.
  if (first.Season < 1850 || first.Season > 2100) first.Season = 2015;
  store::LoadAddressBook(first.Season, first.InLeague == 1);
  // A setup file that fails to load is reported, and the league is opened all the same with the
  // settings in memory.
  try {
    store::LoadSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Program Settings");
  }
  store::OpenLeague();
}

// The league's logo is the opening screen's; here it only stays behind the
// tiles, out of sight, so it never covers a game.
void BBAUTOPLAY::DisplayLeagueLogo() {
  LeagueLogoImage->lower();
  LeagueLogoImage->hide();
}

// Keeps the month and day of the selection and changes its year. The day is cut to the length of
// the month in the new year: 29 February 2020 moved to 2015 becomes 28 February 2015, where an
// unadjusted date would be invalid.
void BBAUTOPLAY::SetCalendarYear(int year) {
  const QDate shown = MonthView->selectedDate();
  if (!shown.isValid() || shown.year() == year) return;
  // The move changes the calendar's page, and the page handler would otherwise take it for a user
  // turning the month.
  const QSignalBlocker quiet(MonthView);
  const QDate first(year, shown.month(), 1);
  MonthView->setSelectedDate(QDate(year, shown.month(), std::min(shown.day(), first.daysInMonth())));
}

void BBAUTOPLAY::ShowRosterHintOnce() {
  // A reference into the setup record, so the assignment below marks the setup itself. The mark is
  // saved before the hint appears, and a failed save does not hold the hint back.
  std::int16_t& shown = store::Setup().ScheduledGamesMarker;
  if (shown == kHintShown) return;
  shown = kHintShown;
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Program Settings");
  }
  platform::CurrentDialogs().ShowMessage(
      "Did you know you can view a roster from the play screen by clicking the team name on the schedule?",
      "View Team Roster");
}

// Finds the latest date on the schedule first, as the day to show when no game is open, then lets
// SetMonthDate replace it with the earliest open day. With games on 5 April and 2 October, both
// played, the window opens on 2 October. An empty schedule leaves 1 January.
void BBAUTOPLAY::DisplayNextDayOnSchedule() {
  AutoplayRun& run = RunState();
  // A flag that works once, like skipNextActivate_: this call keeps the current day and draws
  // nothing, and the next one jumps as usual.
  if (run.SkipNextDayJump) {
    run.SkipNextDayJump = false;
    return;
  }
  int month = 1;
  int day = 1;
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    // A record without both teams is no game, so its date must not count.
    if (g.VisitorTeam == 0 || g.HomeTeam == 0) continue;
    // A later month takes the day along even if that day is smaller: after 28 September, 1 October
    // gives month 10 and day 1.
    if (g.Month > month) {
      month = g.Month;
      day = g.Day;
    } else if (g.Month == month && g.Day > day) {
      day = g.Day;
    }
  }
  firstOpenMonth_ = month;
  firstOpenDay_ = day;
  // Sets currentMonth_ and currentDay_, so it has to come before the drawing and before the list
  // texts made from them.
  SetMonthDate();
  DisplaySked();
  DisplayStandings();
  SetSelectLists();
}

// Picks the earliest game that is at status U or N, not at D, and shown under the league filter.
// If there is none, firstOpenMonth_ and firstOpenDay_ keep what they held, which is the latest
// scheduled date when DisplayNextDayOnSchedule calls this.
void BBAUTOPLAY::SetMonthDate() {
  const int filter = Filter();
  int best = 99999;
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    if (store::HasStatus(g, 'D') || !ShownUnderFilter(n, filter)) continue;
    if (!store::HasStatus(g, 'U') && !store::HasStatus(g, 'N')) continue;
    if (DateKey(g) < best) {
      best = DateKey(g);
      firstOpenMonth_ = g.Month;
      firstOpenDay_ = g.Day;
    }
  }
  // A month that is no month, such as 0 from a bad record, gives 1 April, so that the names and
  // day limits below have a real month to work with.
  if (firstOpenMonth_ < 1 || firstOpenMonth_ > 12) {
    firstOpenMonth_ = 4;
    firstOpenDay_ = 1;
  }
  currentMonth_ = firstOpenMonth_;
  // The day is forced into the month: 0 becomes 1, and 29 February becomes 28.
  currentDay_ = std::clamp(firstOpenDay_, 1, DaysIn(firstOpenMonth_));
}

// The handlers pass on the row number alone, so the order of the entries is their meaning; a new
// entry in the middle would shift the ones after it.
void BBAUTOPLAY::SetSelectLists() {
  const std::string day = " " + std::to_string(currentDay_);
  SelectList->clear();
  SelectList->addItem(platform::ToQString(MonthName(currentMonth_) + day + " only"));
  SelectList->addItem(platform::ToQString("All of " + MonthName(currentMonth_)));
  SelectList->addItem(platform::ToQString("Through " + MonthAbbreviation(currentMonth_) + day));
  SelectList->addItem("All Games");
  DeselectList->clear();
  DeselectList->addItem(platform::ToQString(MonthAbbreviation(currentMonth_) + day));
  DeselectList->addItem(platform::ToQString(MonthName(currentMonth_)));
  DeselectList->addItem("All Games");
}

// Takes the calendar's selection as the current day and refreshes what depends on it: button
// captions, date label, tiles and list texts.
void BBAUTOPLAY::UpdateAutoplayCalendarDates() {
  if (gridRedrawing_ || ReportWindowShowing()) return;
  const QDate date = MonthView->selectedDate();
  currentMonth_ = date.month();
  currentDay_ = std::min(date.day(), DaysIn(date.month()));
  SetPlayButtonCaptions();
  DateLabel->setText(platform::ToQString(MonthName(currentMonth_) + " " + std::to_string(currentDay_)));
  DisplaySked();
  SetSelectLists();
  // Asks eventFilter to take the focus off the calendar at the next mouse move over the panel.
  calendarFocusPending_ = true;
}

void BBAUTOPLAY::MonthView_DateClick() {
  if (!isVisible()) return;
  ClearTileCache();
  game::Game().GameInProgress = false;
  UpdateAutoplayCalendarDates();
  // The new day starts at its first tiles, whatever the scroll position of the day before.
  AutoPlayScroll->setValue(0);
}

void BBAUTOPLAY::SetPlayButtonCaptions() {
  const std::string shortDate = MonthAbbreviation(currentMonth_) + " " + std::to_string(currentDay_);
  PlayDayCommand(1)->setText(platform::ToQString("Play " + shortDate));
  PlayDayCommand(2)->setText(platform::ToQString("Play Through\n" + shortDate));
  PlayDayCommand(3)->setText(platform::ToQString("Play " + MonthName(currentMonth_)));
}

// The buttons are numbered from 1, so a pressed value of 0 matches none and puts them all out.
void BBAUTOPLAY::ColourPlayButtons(int pressed) {
  for (const auto& [i, button] : PlayDayCommand) button->setStyleSheet(i == pressed ? kLightYellow : "");
}

void BBAUTOPLAY::RefreshCounters() {
  const ScheduleCounts counts = CountScheduleGames(Filter());
  StatusLabel->setText(platform::ToQString(StatusText(counts)));
  const std::string league = store::AddressBooks().AddressBook.LeagueName.Str();
  LeagueNameLabel->setText(platform::ToQString(league));
  ExtraLeagueAndDateLabel->setText(
      platform::ToQString(MonthName(currentMonth_) + " " + std::to_string(currentDay_) + "\n" + league));
  // The counts follow the league filter, so with one league shown this speaks of that league's
  // games. One of the two labels is visible at a time.
  const bool complete = counts.Unplayed == 0;
  SeasonCompleteLabel->setVisible(complete);
  StatusLabel->setVisible(!complete);
}

// A command that may start a run: the league image is held from its first
// game to the run's end, and the timer carries the run on.
void BBAUTOPLAY::RunCommand(const std::function<void()>& command) {
  // A scope already held is kept, so a command given during a run does not open a second one.
  if (!runImage_) runImage_ = std::make_unique<store::LeagueImageScope>(store::LeagueImageScope::Writes::Held);
  // The carrier lets the run code start this window's timer. It is set just for the command and
  // taken out below, also after a file error.
  SetRunCarrier([this] { StartTimer(); });
  try {
    command();
  } catch (const store::FileError& error) {
    // Turning the flag off sends a failed command through the cleanup below, as if no run had
    // started.
    RunState().AutoPlayTimerOn = false;
    platform::CurrentDialogs().ShowMessage(error.what(), "Scheduled Games");
  }
  SetRunCarrier({});
  if (!RunState().AutoPlayTimerOn) {
    EndRunScope();
    // Nothing goes on (nothing was marked, or the run is over): no button
    // stays lit as if it did.
    ColourPlayButtons(0);
  }
  if (LeaveToGameScreen()) return;
  DisplaySked();
  DisplayStandings();
}

// A game gone to the game screen owns the loaded sides, and drawing the
// day's tiles loads teams to name their starters: the window hides before
// anything of it is drawn again.
bool BBAUTOPLAY::LeaveToGameScreen() {
  if (!game::Game().GameWindowVisible) return false;
  hide();
  return true;
}

// Clearing the flag makes the first tick show the game; without that, a run started after an
// interrupted one could play a game before showing it.
void BBAUTOPLAY::StartTimer() {
  nowPlayingShown_ = false;
  Timer1->start();
}

// May be called with no run going on, as the destructor and closeEvent do: it stops the timer and
// returns when no scope is held. The scope is given up even if the flush failed.
void BBAUTOPLAY::EndRunScope() {
  Timer1->stop();
  if (!runImage_) return;
  // The held writes go out here, where a failure can be told: the scope's
  // end then has nothing left to write, and its holder may not throw.
  try {
    store::FlushLeagueImage();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Scheduled Games");
  }
  runImage_.reset();
}

// One step of the run. The reasons to stop are tested first, in order; past them, the ticks
// alternate between showing a game and playing it.
void BBAUTOPLAY::Timer1_Timer() {
  AutoplayRun& run = RunState();
  if (!run.AutoPlayTimerOn) {
    EndRunDisplay();
    return;
  }
  if (run.AutoPlayPaused) return;
  if (!isVisible()) {
    // Showing the window again would end the run (its activation turns the
    // run off); it ends now, so a hidden window's timer does not spin. The
    // games left keep their marks.
    run.AutoPlayTimerOn = false;
    EndRunDisplay();
    return;
  }
  // Finish or Exit in the live frame stopped the run after its game; the
  // timer does not tick on idle until a command starts another.
  if (run.ExitRequested || run.FinishRequested) {
    run.AutoPlayTimerOn = false;
    EndRunDisplay();
    return;
  }
  // The scope is not ended here. The timer is still running, so the next tick finds the flag off
  // and cleans up through EndRunDisplay.
  if (game::Game().GameWindowVisible || gamescreen::ScreenServiceTable().GameSetupVisible() ||
      manager::RosterWindowVisible() || teams::RostersBoardVisible()) {
    run.AutoPlayTimerOn = false;
    return;
  }
  if (run.PauseRequested) return;
  // One tick shows the game about to be played, the next plays it, so the
  // screen is painted between games.
  if (!nowPlayingShown_) {
    // A result of 0 means no marked game is left. The flag below is set all the same, so the next
    // tick goes on to RunStep and does not look again.
    const int next = NextMarkedGame();
    if (next != 0) ShowNowPlaying(next);
    nowPlayingShown_ = true;
    return;
  }
  // Cleared before RunStep, so the next tick shows a game again even if this one fails.
  nowPlayingShown_ = false;
  try {
    RunStep();
  } catch (const store::FileError& error) {
    run.AutoPlayTimerOn = false;
    platform::CurrentDialogs().ShowMessage(error.what(), "Scheduled Games");
  }
  // The game has moved to the game screen: the writes go out and the window hides, without the
  // redraw below that would load other teams.
  if (!run.AutoPlayTimerOn && game::Game().GameWindowVisible) {
    EndRunScope();
    LeaveToGameScreen();
    return;
  }
  DisplaySked();
  DisplayStandings();
  if (!run.AutoPlayTimerOn) {
    EndRunDisplay();
  } else if (!Timer1->isActive()) {
    // A pause in the live frame held the timer; the run goes on.
    Timer1->start();
  }
}

void BBAUTOPLAY::EndRunDisplay() {
  EndRunScope();
  ColourPlayButtons(0);
  EnableTileButtons();
}

// The button's number is the PlayDayChoice. If the user declines to play out of order, no run
// starts, and RunCommand then gives up the scope and puts the buttons out.
void BBAUTOPLAY::PlayDayCommand_Click(int index) {
  ClearTileCache();
  // Capturing by reference works because RunCommand calls the command before it returns and does
  // not keep it.
  RunCommand([&] {
    MarkPlayDay(static_cast<PlayDayChoice>(index), currentMonth_, currentDay_);
    if (!AcceptOutOfOrder()) return;
    RunState().SingleGameRun = false;
    ColourPlayButtons(index);
    StartRun();
  });
  AutoPlayScroll->setValue(0);
}

// Marks nothing itself; it starts a run over the games marked already.
void BBAUTOPLAY::PlayCommand_Click() {
  RunCommand([] { StartRun(); });
}

// Changes marks and redraws but starts no run, so it needs neither the image scope nor RunCommand.
void BBAUTOPLAY::SelectList_Click(int entry) {
  SelectListChosen(entry, currentMonth_, currentDay_);
  DisplaySked();
}

void BBAUTOPLAY::DeselectList_Click(int entry) {
  DeselectListChosen(entry, currentMonth_, currentDay_);
  DisplaySked();
}

void BBAUTOPLAY::SelectTeamList_Click(int entry) {
  // Guards the index into the vector; a row of -1, meaning no choice, is turned away here.
  if (entry < 0 || entry >= static_cast<int>(selectableTeams_.size())) return;
  const int team = selectableTeams_[static_cast<std::size_t>(entry)];
  // Goes through RunCommand because choosing a team here can start a run; the unselect list below
  // just removes marks.
  RunCommand([team] { SelectClubGames(team); });
}

void BBAUTOPLAY::UnselectTeamList_Click(int entry) {
  if (entry < 0 || entry >= static_cast<int>(selectableTeams_.size())) return;
  UnselectClubGames(selectableTeams_[static_cast<std::size_t>(entry)]);
  DisplaySked();
}

void BBAUTOPLAY::FavoriteTeamList_Click(int entry) {
  if (game::Run().AutoPlayActive) {
    QApplication::beep();
    return;
  }
  if (entry < 0 || entry >= static_cast<int>(favoriteTeamChoices_.size())) return;
  const int team = favoriteTeamChoices_[static_cast<std::size_t>(entry)];
  // Team 0 is the "None" row: it turns both sides of every game over to the computer, while a real
  // team gets human managers.
  const std::string question = team == 0 ? "Set All Games And Teams To Computer Coached?"
                                         : "Set All " + store::Teams(team).City.Str() + " Games To Human Coached?";
  if (platform::CurrentDialogs().AskYesNo(question, question)) {
    store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      store::ScheduleRecord& g = league.Schedule[n];
      if (team == 0) {
        g.ManagerType[1].bytes[0] = g.ManagerType[2].bytes[0] = 'C';
      } else {
        // Just the chosen team's side changes. If team 5 plays at home to team 9, choosing 5 sets
        // entry 2 to H and leaves entry 1 alone, so teams chosen earlier stay human.
        if (g.VisitorTeam == team) g.ManagerType[1].bytes[0] = 'H';
        if (g.HomeTeam == team) g.ManagerType[2].bytes[0] = 'H';
      }
    }
    store::SaveScheduleRecord();
    ClearTileCache();
    DisplaySked();
  }
  // Brings the row of dashes back, whether the answer was yes or no.
  FavoriteTeamList->setCurrentIndex(-1);
}

void BBAUTOPLAY::PauseCommand_Click() {
  // The qualifier is needed: inside the class, PauseCommand alone names the button, not the
  // function.
  season::PauseCommand();
  // A pause writes out the held games and stops the timer; a later play command opens a new scope
  // in RunCommand.
  EndRunScope();
  ColourPlayButtons(0);
  SetSelectLists();
  DisplaySked();
  DisplayStandings();
  EnableTileButtons();
  QApplication::restoreOverrideCursor();
}

void BBAUTOPLAY::CANCELCOMMAND_Click() {
  // Qualified for the same reason as in PauseCommand_Click, and called before the cleanup so that
  // the run's state is settled first.
  season::CancelCommand();
  EndRunDisplay();
  Frame2->setEnabled(true);
  nowPlaying_->hide();
  hide();
}

void BBAUTOPLAY::closeEvent(QCloseEvent* event) {
  const bool allowed = QueryUnload();
  // Runs whether or not the window may close, so a refused close also stops the timer and writes
  // out the held games.
  EndRunScope();
  if (!allowed) {
    QApplication::beep();
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void BBAUTOPLAY::keyPressEvent(QKeyEvent* event) {
  // Escape would close the window around a run; the commands end it.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

// Moves the focus once after a date change, when the mouse next crosses the panel. The event still
// goes on to the base class, so the panel reacts to it as usual.
bool BBAUTOPLAY::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Frame2 && event->type() == QEvent::MouseMove && calendarFocusPending_) {
    calendarFocusPending_ = false;
    if (QTableWidget* first = StandingsGrid2019(1)) first->setFocus();
  }
  return QDialog::eventFilter(watched, event);
}

// Beeps as well as answering, so a caller has only to put its menu marks back and return.
bool BBAUTOPLAY::Refused() const {
  if (RunState().AutoPlayPaused || game::Game().GameInProgress) {
    QApplication::beep();
    return true;
  }
  return false;
}

void BBAUTOPLAY::LeagueDisplaySubMenu_Click(int index) {
  if (Refused()) {
    CheckOnly(LeagueDisplaySubMenu, Filter());
    return;
  }
  ClearTileCache();
  CheckOnly(LeagueDisplaySubMenu, index);
  store::League().LeagueRules.AutoplayDisplayChoice = static_cast<std::uint8_t>(index);
  store::SaveLeagueRules();
  calendarFocusPending_ = false;
  game::Game().GameInProgress = false;
  // Changing the league shown drops the run along with its flags, and the loop below returns games
  // at status N to U, so the old choice leaves none at N.
  RunState().AutoPlayTimerOn = false;
  game::Run().AutoPlayActive = false;
  game::Game().PlayWithoutScreen = false;
  store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    if (store::HasStatus(league.Schedule[n], 'N')) store::SetStatus(league.Schedule[n], 'U');
  }
  store::SaveScheduleRecord();
  // Both belong to the tiles of the old filter and have to be empty before DisplaySked draws new
  // ones.
  tileGames_.clear();
  gameTile_.clear();
  // The earliest open day can differ from league to league, so it is looked up again under the new
  // filter.
  SetMonthDate();
  DisplaySked();
}

void BBAUTOPLAY::ComputerVsComputerSubMenu_Click(int index) {
  if (Refused()) {
    CheckOnly(ComputerVsComputerSubMenu, store::Setup().ComputerGameMode);
    return;
  }
  CheckOnly(ComputerVsComputerSubMenu, index);
  // The item's index is the stored mode: 0 for instant games, 1 for games with the plays shown.
  store::Setup().ComputerGameMode = static_cast<std::uint8_t>(index);
  store::SaveSetupFile();
}

void BBAUTOPLAY::TenMinuteTickerMenu_Click() {
  if (Refused()) {
    TenMinuteTickerMenu->setChecked(Ticker());
    return;
  }
  std::uint8_t& ticker = store::League().LeagueRules.TenMinuteTicker;
  // Toggles the stored value, not the item's check mark, which the click has already changed. Any
  // value other than 0 becomes 0.
  ticker = ticker == 0 ? 1 : 0;
  TenMinuteTickerMenu->setChecked(ticker != 0);
  ClearTileCache();
  store::SaveLeagueRules();
  DisplayStandings();
  DisplaySked();
}

// Sets the managers of the whole schedule, played games included. Entry 1 of ManagerType is the
// visitor and entry 2 the home side; a visitor of 0 changes the home side alone.
void BBAUTOPLAY::SetAllManagers(char visitor, char home) {
  const bool homeOnly = visitor == 0;
  if ((homeOnly && game::Game().GameInProgress) || (!homeOnly && RunState().AutoPlayPaused)) {
    QApplication::beep();
    return;
  }
  store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    if (!homeOnly) league.Schedule[n].ManagerType[1].bytes[0] = visitor;
    league.Schedule[n].ManagerType[2].bytes[0] = home;
  }
  store::SaveScheduleRecord();
  ClearTileCache();
  tileGames_.clear();
  gameTile_.clear();
  SetMonthDate();
  DisplaySked();
}

// Saves the tab so that Form_Activate can open the window on it next time.
void BBAUTOPLAY::LeaderTab_Click(int index) {
  store::Setup().ScheduledGamesTab = static_cast<std::uint8_t>(index);
  store::SaveSetupFile();
  DisplayStandings();
  DisplaySked();
}

// The window lives on the stack for as long as the modal loop runs; on return its destructor ends
// the run scope and empties the hooks in the run state.
void OpenBBAUTOPLAY() {
  BBAUTOPLAY window;
  platform::RunModal(&window);
}

}  // namespace zephra::season
