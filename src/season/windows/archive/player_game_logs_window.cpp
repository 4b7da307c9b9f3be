/*
 * Finds a player's games that pass the filters and shows them as a batting and a pitching log,
 * each a heading strip over a scrolling table. Choosing a team loads it as side 1 and lists its
 * players; choosing a player sets `selectedSlot_`, and `DisplayPlayer` gathers the filters into a
 * request and keeps the result in `logs_`. The tables on screen are copies drawn from `logs_`, so
 * sorting, opening a box score and printing work on `logs_` and its row order. Team must come
 * before player, as `DisplayPlayer` reads the loaded side and the cursor's team.
 */
#include "season/windows/archive/player_game_logs_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "loading/team_load.h"
#include "narration/state.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "platform/twips.h"
#include "postgame/state.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/archive/game_log_lists.h"
#include "season/archive/played_game_box.h"
#include "season/windows/league_colour.h"
#include "season/windows/openers.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/background_picture.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::season {

namespace {

constexpr int kDesignWidth = 1180;
constexpr int kDesignHeight = 720;
constexpr int kGridFontPixels = 11;

// One per-game limit: the edit box's object name, its caption, and a pointer to the
// `GameLogLimits` member its text goes to.
struct LimitBox {
  const char* Name;
  const char* Caption;
  std::string store::GameLogLimits::*Field;
};

// The order is part of the layout: the first `kBattingBoxes` entries go in the batting frame, the
// other six in the pitching frame. An entry's position is also its position in `limitBoxes_`,
// which `Limits` relies on to match text to field.
constexpr std::array<LimitBox, 16> kLimitBoxes{{
    {"ABText", "AB", &store::GameLogLimits::ABText},       {"HText", "H", &store::GameLogLimits::HText},
    {"RText", "R", &store::GameLogLimits::RText},          {"RBIText", "RBI", &store::GameLogLimits::RBIText},
    {"WText", "W", &store::GameLogLimits::WText},          {"KText", "K", &store::GameLogLimits::KText},
    {"DText", "2B", &store::GameLogLimits::DText},         {"TText", "3B", &store::GameLogLimits::TText},
    {"HRText", "HR", &store::GameLogLimits::HRText},       {"SBText", "SB", &store::GameLogLimits::SBText},
    {"IPText", "IP", &store::GameLogLimits::IPText},       {"PITCHHText", "Max H", &store::GameLogLimits::PITCHHText},
    {"PITCHRtext", "Max R", &store::GameLogLimits::PITCHRtext}, {"PITCHERtext", "Max ER", &store::GameLogLimits::PITCHERtext},
    {"PITCHWText", "W", &store::GameLogLimits::PITCHWText}, {"PITCHKText", "K", &store::GameLogLimits::PITCHKText},
}};
constexpr std::size_t kBattingBoxes = 10;

QTableWidget* NewGrid(QWidget* parent, const char* name) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setWordWrap(false);
  // The columns keep their twips widths: the text is sized to them.
  grid->setTextElideMode(Qt::ElideNone);
  QFont font = grid->font();
  font.setPixelSize(kGridFontPixels);
  grid->setFont(font);
  // The minimum is lowered first, so that the style's own minimum cannot keep the rows taller than
  // `kGridRowHeight`.
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setDefaultSectionSize(store::kGridRowHeight / platform::kTwipsPerPixel);
  return grid;
}

QComboBox* NewList(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  return list;
}

// The chosen club's text and background colours.
QString TeamColours(int team) {
  const store::TeamRecord& t = store::Teams(team);
  return QString("color: %1; background-color: %2;").arg(BgrColor(t.HomeForeColor).name(), BgrColor(t.HomeBackColor).name());
}

// A log onto its strip and its grid: the strip carries the headings, the
// grid the rows below them; rows of height 0 stay hidden.
void ShowLog(QTableWidget* strip, QTableWidget* table, const store::GridTable& grid, int team) {
  strip->clear();
  table->clear();
  // Undoes the stretch the constructor sets for the empty strip; stretched, the last heading could
  // be wider than the column below it.
  strip->horizontalHeader()->setStretchLastSection(false);
  strip->setRowCount(grid.Rows() > 0 ? 1 : 0);
  strip->setColumnCount(grid.Cols());
  table->setColumnCount(grid.Cols());
  // The heading row goes to the strip, so a grid of 21 rows gives 20 here; an empty grid gives 0,
  // not -1.
  table->setRowCount(std::max(0, grid.Rows() - 1));
  int width = 2;
  for (int col = 0; col < grid.Cols(); ++col) {
    const int pixels = grid.ColWidth(col) / platform::kTwipsPerPixel;
    for (QTableWidget* w : {strip, table}) {
      w->setColumnWidth(col, pixels);
      w->setColumnHidden(col, pixels == 0);
    }
    width += pixels;
    auto* heading = new QTableWidgetItem(platform::ToQString(grid.Cell(0, col)));
    strip->setItem(0, col, heading);
    for (int row = 1; row < grid.Rows(); ++row) {
      auto* item = new QTableWidgetItem(platform::ToQString(grid.Cell(row, col)));
      item->setTextAlignment(col == 15 || col <= 3 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(row - 1, col, item);
    }
  }
  // Set for each row either way, as a row hidden by an earlier log could otherwise stay hidden
  // under new contents.
  for (int row = 1; row < grid.Rows(); ++row) table->setRowHidden(row - 1, grid.RowHidden(row));
  strip->setStyleSheet(TeamColours(team));
  // `width` starts at 2 and adds up the columns: 640 pixels of columns ask for 642, and a wide log
  // asks for no more than 900.
  strip->setMinimumWidth(std::min(width, 900));
}

}  // namespace

BBplayerGAMELOGS::BBplayerGAMELOGS(QWidget* parent) : QDialog(parent) {
  setObjectName("BBplayerGAMELOGS");
  setWindowTitle("Zephra Baseball Player Game Logs");
  platform::SetBackgroundPicture(this, store::BackgroundPicture());

  TEAMlist = NewList(this, "TEAMlist");
  PLAYERlist = NewList(this, "PLAYERlist");
  GameLogRegularCheck = new QCheckBox("Regular Season", this);
  GameLogRegularCheck->setObjectName("GameLogRegularCheck");
  GameLogRegularCheck->setChecked(true);
  GameLogPlayoffCheck = new QCheckBox("Playoffs", this);
  GameLogPlayoffCheck->setObjectName("GameLogPlayoffCheck");
  auto* choose = new QHBoxLayout;
  choose->addWidget(new QLabel("Team", this));
  choose->addWidget(TEAMlist, 1);
  choose->addWidget(new QLabel("Player", this));
  choose->addWidget(PLAYERlist, 1);
  choose->addWidget(GameLogRegularCheck);
  choose->addWidget(GameLogPlayoffCheck);

  auto* range = new QGroupBox("Date Range", this);
  FirstMonthList = NewList(range, "FirstMonthList");
  FirstDayList = NewList(range, "FirstDayList");
  LastMonthList = NewList(range, "LastMonthList");
  LastDayList = NewList(range, "LastDayList");
  // `MonthAbbreviations` is read from 1 to 12 while list positions run from 0, so position 0 is
  // month 1.
  for (int m = 1; m <= 12; ++m) {
    for (QComboBox* list : {FirstMonthList, LastMonthList}) list->addItem(platform::ToQString(narration::Names().MonthAbbreviations[m]));
  }
  for (int d = 1; d <= 31; ++d) {
    for (QComboBox* list : {FirstDayList, LastDayList}) list->addItem(QString::number(d));
  }
  auto* rangeLayout = new QGridLayout(range);
  rangeLayout->addWidget(new QLabel("First Day", range), 0, 0);
  rangeLayout->addWidget(FirstMonthList, 0, 1);
  rangeLayout->addWidget(FirstDayList, 0, 2);
  rangeLayout->addWidget(new QLabel("Last Day", range), 1, 0);
  rangeLayout->addWidget(LastMonthList, 1, 1);
  rangeLayout->addWidget(LastDayList, 1, 2);

  auto* batting = new QGroupBox("Batting Minimums", this);
  auto* pitching = new QGroupBox("Pitching Minimums", this);
  auto* battingLayout = new QGridLayout(batting);
  auto* pitchingLayout = new QGridLayout(pitching);
  for (std::size_t i = 0; i < kLimitBoxes.size(); ++i) {
    const bool bat = i < kBattingBoxes;
    QGroupBox* frame = bat ? batting : pitching;
    auto* box = new QLineEdit(frame);
    box->setObjectName(kLimitBoxes[i].Name);
    box->setFixedWidth(40);
    limitBoxes_[i] = box;
    // `n` restarts at 0 in each frame, and five boxes go across, each under its caption. Entry 7
    // is batting: caption in row 2, column 2, box in row 3. Entry 12 is pitching with `n` 2:
    // caption in row 0, column 2, box in row 1.
    const int n = static_cast<int>(bat ? i : i - kBattingBoxes);
    QGridLayout* grid = bat ? battingLayout : pitchingLayout;
    grid->addWidget(new QLabel(kLimitBoxes[i].Caption, frame), (n / 5) * 2, n % 5);
    grid->addWidget(box, (n / 5) * 2 + 1, n % 5);
  }
  auto* filters = new QHBoxLayout;
  filters->addWidget(range);
  filters->addWidget(batting);
  filters->addWidget(pitching);
  filters->addStretch();

  NameLabel = new QLabel(this);
  NameLabel->setObjectName("NameLabel");
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  // Batting is added first and so is tab 0, which `Command1_Click` tests for.
  for (const bool bat : {true, false}) {
    auto* page = new QWidget(SSTab1);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(0);
    QTableWidget* strip = NewGrid(page, bat ? "BatHeaderGrid" : "PitchHeaderGrid");
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setFixedHeight(strip->verticalHeader()->defaultSectionSize() + 2);
    // Until a player is shown: one empty cell across, in the main window's colour.
    strip->setRowCount(1);
    strip->setColumnCount(1);
    strip->horizontalHeader()->setStretchLastSection(true);
    strip->setStyleSheet(QString("background-color: %1;").arg(QApplication::palette().color(QPalette::Window).name()));
    QTableWidget* grid = NewGrid(page, bat ? "BatGrid" : "PitchGrid");
    column->addWidget(strip);
    column->addWidget(grid, 1);
    column->addWidget(new QLabel("Click game to view box score.", page));
    (bat ? BatHeaderGrid : PitchHeaderGrid) = strip;
    (bat ? BatGrid : PitchGrid) = grid;
    // The strip scrolls with its grid.
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, strip->horizontalScrollBar(), &QScrollBar::setValue);
    connect(strip, &QTableWidget::cellClicked, this, [this, bat](int, int col) { HeaderGrid_Click(bat, col); });
    connect(grid, &QTableWidget::cellClicked, this, [this, bat](int row, int) { Grid_Click(bat, row); });
    SSTab1->addTab(page, bat ? "Batting" : "Pitching");
  }

  auto* refresh = new QPushButton("&Refresh", this);
  refresh->setObjectName("Command2");
  auto* report = new QPushButton("View/Print/Disk", this);
  report->setObjectName("Command1");
  auto* clear = new QPushButton("Clear Filter", this);
  clear->setObjectName("SEARCHFILTERcommand");
  auto* exit = new QPushButton("E&xit", this);
  exit->setObjectName("EXITCommand");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(NameLabel, 1);
  for (QPushButton* b : {refresh, report, clear, exit}) buttons->addWidget(b);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choose);
  layout->addLayout(filters);
  layout->addLayout(buttons);
  layout->addWidget(SSTab1, 1);
  resize(kDesignWidth, kDesignHeight);
  // Sets the starting dates, so it has to follow the filling of the month and day lists and the
  // creation of the limit boxes.
  SEARCHFILTERcommand_Click();

  // `activated` comes from the user's choice and not from `setCurrentIndex`, so refilling the
  // lists in code loads no team.
  connect(TEAMlist, &QComboBox::activated, this, [this](int index) { TEAMList_Click(index); });
  connect(PLAYERlist, &QComboBox::activated, this, [this](int index) { PlayerList_Click(index); });
  // Changed dates and limits wait for the next rebuild, which this button forces; with no player
  // chosen the index is -1 and nothing happens.
  connect(refresh, &QPushButton::clicked, this, [this] { PlayerList_Click(PLAYERlist->currentIndex()); });
  // Ticking a season part rebuilds the log at once, provided a player has been chosen; slot 0
  // means none.
  for (QCheckBox* box : {GameLogRegularCheck, GameLogPlayoffCheck}) {
    connect(box, &QCheckBox::clicked, this, [this] {
      if (selectedSlot_ > 0) DisplayPlayer();
    });
  }
  connect(clear, &QPushButton::clicked, this, [this] { SEARCHFILTERcommand_Click(); });
  connect(report, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
}

void BBplayerGAMELOGS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

// Positions in `TEAMlist` are indexes into `TeamListNumbers`, so the two are refilled together.
// The index -1 leaves no team chosen, and players are listed once the user picks one.
void BBplayerGAMELOGS::Form_Activate() {
  TeamListNumbers = GameLogTeams();
  TEAMlist->clear();
  for (const int team : TeamListNumbers) TEAMlist->addItem(platform::ToQString(store::Teams(team).City.Raw()));
  TEAMlist->setCurrentIndex(-1);
  store::LoadGameScores();
}

// What belongs to the former team is emptied before the index is checked, so an index out of range
// leaves no player to choose and no rows.
void BBplayerGAMELOGS::TEAMList_Click(int index) {
  selectedSlot_ = 0;
  PLAYERlist->clear();
  PlayerListSlots.clear();
  // The logs lose their rows; the strips keep the last headings.
  for (store::GridTable* grid : {&logs_.BatGrid, &logs_.PitchGrid}) {
    // The stored logs shrink with the tables; otherwise a click on a heading would draw the former
    // player's rows again through `ShowLogs`.
    if (grid->Rows() > 1) grid->SetRows(1);
  }
  BatGrid->setRowCount(0);
  PitchGrid->setRowCount(0);
  if (index < 0 || index >= static_cast<int>(TeamListNumbers.size())) return;
  const int team = TeamListNumbers[static_cast<std::size_t>(index)];
  // Side 1 is where `DisplayPlayer` looks the slot up, and it takes the team from the cursor, so
  // both are set before the player list is offered.
  loading::LoadTeam(team, 1);
  store::PointCursorAt(team, 1);
  PlayerListSlots = GameLogPlayerSlots(team);
  for (const int slot : PlayerListSlots) PLAYERlist->addItem(platform::ToQString(GameLogPlayerEntry(slot)));
  PLAYERlist->setCurrentIndex(-1);
}

void BBplayerGAMELOGS::PlayerList_Click(int index) {
  if (index < 0 || index >= static_cast<int>(PlayerListSlots.size())) return;
  selectedSlot_ = PlayerListSlots[static_cast<std::size_t>(index)];
  if (selectedSlot_ > 0) DisplayPlayer();
}

// Gathers the limits as typed, without turning them into numbers; an empty box gives an empty
// string.
store::GameLogLimits BBplayerGAMELOGS::Limits() const {
  store::GameLogLimits limits;
  // `.*` binds looser than `[]` and `.`, so the entry's member pointer is read first and then
  // applied to `limits`.
  for (std::size_t i = 0; i < kLimitBoxes.size(); ++i) limits.*kLimitBoxes[i].Field = platform::FromQString(limitBoxes_[i]->text());
  return limits;
}

void BBplayerGAMELOGS::DisplayPlayer() {
  store::Cursors& cursor = store::Cursor();
  const int team = cursor.CurrentTeam;
  cursor.PlayerSlot = selectedSlot_;
  const store::PlayerRecord& player = store::Sides().SidePlayers(1, selectedSlot_);
  NameLabel->setText(platform::ToQString(store::Teams(team).City.Str() + " - " + player.FirstName.Str() + " " +
                                         player.LastName.Str()));
  // The club's colours come first, so they show even when he has no game.
  for (QWidget* w : std::initializer_list<QWidget*>{NameLabel, BatHeaderGrid, PitchHeaderGrid}) w->setStyleSheet(TeamColours(team));
  GameLogRequest request;
  request.Team = team;
  request.PlayerNumber = player.PlayerId;
  request.Slot = selectedSlot_;
  request.Regular = GameLogRegularCheck->isChecked();
  request.Playoffs = GameLogPlayoffCheck->isChecked();
  // The dates go out as list positions, one below the calendar numbers: the 15th of the fourth
  // month is month 3, day 14.
  request.FirstMonth = FirstMonthList->currentIndex();
  request.FirstDay = FirstDayList->currentIndex();
  request.LastMonth = LastMonthList->currentIndex();
  request.LastDay = LastDayList->currentIndex();
  request.Limits = Limits();
  request.OldestFirst = store::Setup().GameLogSortChoice == 1;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  store::LoadGameScores();
  PlayerGameLogs logs = BuildPlayerGameLogs(request);
  // Ended before the message below, which would otherwise open under the wait cursor.
  QApplication::restoreOverrideCursor();
  if (logs.BattingGames.empty()) {
    platform::CurrentDialogs().ShowMessage(NoGamesMessage(std::string(player.ShortName.Raw())), kNoGamesTitle);
    return;
  }
  logs_ = std::move(logs);
  ShowLogs();
}

// The tables hold copies of the cells, so a sort of `logs_` is not seen until this has run.
void BBplayerGAMELOGS::ShowLogs() {
  const int team = store::Cursor().CurrentTeam;
  ShowLog(BatHeaderGrid, BatGrid, logs_.BatGrid, team);
  ShowLog(PitchHeaderGrid, PitchGrid, logs_.PitchGrid, team);
}

// Positions 11 and 30 are the twelfth month and day 31, so the cleared range spans the whole year.
// The log on screen stays as it is until the next rebuild.
void BBplayerGAMELOGS::SEARCHFILTERcommand_Click() {
  FirstMonthList->setCurrentIndex(0);
  FirstDayList->setCurrentIndex(0);
  LastMonthList->setCurrentIndex(11);
  LastDayList->setCurrentIndex(30);
  for (QLineEdit* box : limitBoxes_) box->clear();
}

// Columns from the opponent on sort, most first; rows keep their heights.
void BBplayerGAMELOGS::HeaderGrid_Click(bool batting, int column) {
  // Also covers the single blank cell of a strip with no log yet, which is column 0.
  if (column < 2) return;
  store::GridTable& grid = batting ? logs_.BatGrid : logs_.PitchGrid;
  if (column >= grid.Cols()) return;
  // Sorting the stored log, not the table, keeps screen rows and `logs_` in step, so `Grid_Click`
  // still finds the right game number afterwards.
  grid.SortDescending(column);
  ShowLogs();
}

// Finds the game through column 0 of the stored log, which holds its number counted from 1. Table
// row 4 is log row 5; if its column 0 reads 37, the game is `scores[36]`.
void BBplayerGAMELOGS::Grid_Click(bool batting, int row) {
  const store::GridTable& grid = batting ? logs_.BatGrid : logs_.PitchGrid;
  if (row < 0 || row + 1 >= grid.Rows()) return;
  const int game = static_cast<int>(store::Val(grid.Cell(row + 1, 0)));
  const auto& scores = store::League().GameScores;
  if (game <= 0 || static_cast<std::size_t>(game) > scores.size()) {
    QApplication::beep();
    return;
  }
  const store::ScheduleRecord& score = scores[static_cast<std::size_t>(game - 1)].Game;
  store::Cursor().PlayerSlot = selectedSlot_;
  // A local copy, since the callback below holds it by reference and it must last until
  // `OpenPlayedGameBox` returns.
  const std::string title = score.Title.Str();
  try {
    OpenPlayedGameBox(PlayedGameBoxName(game), score.ResultFormatYear,
                      {.ShortTextFirst = true, .KeepCurrentTeam = !batting, .ReloadOwnTeam = true,
                       .BeforeReport = [&title] { postgame::Box().GameTitle = title; }});
  } catch (const store::FileError& failure) {
    platform::CurrentDialogs().ShowMessage(failure.what(), "Game Logs");
  }
}

// Writes the log of the tab in front, in the order it was last sorted, as `logs_` itself is
// reported. If the file can't be written, the report is not opened.
void BBplayerGAMELOGS::Command1_Click() {
  const bool batting = SSTab1->currentIndex() == 0;
  try {
    reports::WriteReportFile(GameLogReport(platform::FromQString(NameLabel->text()), batting ? logs_.BatGrid : logs_.PitchGrid));
  } catch (const store::FileError& failure) {
    platform::CurrentDialogs().ShowMessage(failure.what(), "Game Logs");
    return;
  }
  reports::Report().ReportKind = "DATABASE";
  reports::StatReportXXX();
}

void OpenBBplayerGAMELOGS() {
  // The window lives for one showing: filters, team and player are gone when `RunModal` returns,
  // and the next opening starts afresh.
  BBplayerGAMELOGS window;
  platform::RunModal(&window);
}

}  // namespace zephra::season
