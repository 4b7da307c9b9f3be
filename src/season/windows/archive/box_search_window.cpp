/*
 * Builds the box search dialog, runs the search its controls describe and lists the games found.
 * Criteria gathers the controls into one value, RunBoxSearch turns that into a grid, and ShowList
 * spreads the grid over two tables, one for the headings and one for the rows. The criteria and
 * grid of the last search are kept together in searched_ and list_, so sorting, reporting and
 * opening a game work from what was searched, not from controls changed since. The window is built
 * once and shown again, so whatever must be fresh is refilled on each show.
 */
#include "season/windows/archive/box_search_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "narration/state.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "platform/twips.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "reports/windows/grid_table_view.h"
#include "season/archive/played_game_box.h"
#include "season/rules/rules_team_lists.h"
#include "season/windows/openers.h"
#include "store/files/file_error.h"
#include "store/state/game_facts.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/background_picture.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::season {

namespace {

constexpr int kDesignWidth = 1240;
constexpr int kDesignHeight = 760;
// The place in this list is the number the search receives as Position: 0 is All, 1 is P and 9 is
// RF. Reordering the entries would change what a choice means.
constexpr std::array<const char*, 10> kPositions{"All", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

QComboBox* NewList(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  return list;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

QLineEdit* NewBox(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setFixedWidth(34);
  return box;
}

// Frames close around their boxes, so the list below keeps its room on a
// small screen.
void Tight(QLayout* layout) {
  layout->setContentsMargins(6, 2, 6, 2);
  // The cast gives null for a box layout, which has no separate vertical spacing to remove.
  if (auto* grid = dynamic_cast<QGridLayout*>(layout)) grid->setVerticalSpacing(0);
}

// A frame of captioned boxes, `perRow` to a row: the caption above its box.
template <std::size_t N, std::size_t M>
QGroupBox* BoxFrame(QWidget* parent, const char* caption, const std::array<BoxField, N>& fields,
                    std::array<QLineEdit*, M>& boxes, int perRow) {
  auto* frame = new QGroupBox(caption, parent);
  auto* grid = new QGridLayout(frame);
  Tight(grid);
  for (std::size_t i = 0; i < N; ++i) {
    boxes[i] = NewBox(frame, fields[i].Name);
    const int n = static_cast<int>(i);
    // Each row of boxes takes two grid rows, captions above and boxes below. With 8 to a row,
    // field 9 gets its caption at row 2, column 1 and its box at row 3, column 1.
    grid->addWidget(new QLabel(fields[i].Caption, frame), (n / perRow) * 2, n % perRow);
    grid->addWidget(boxes[i], (n / perRow) * 2 + 1, n % perRow);
  }
  return frame;
}

QString Text(const QLineEdit* box) { return box->text(); }

}  // namespace

BBBOXSEARCH::BBBOXSEARCH(QWidget* parent) : QDialog(parent) {
  setObjectName("BBBOXSEARCH");
  setWindowTitle("Zephra Baseball Box Search");
  platform::SetBackgroundPicture(this, store::BackgroundPicture());

  auto* display = new QGroupBox("Display", this);
  ViewList = NewList(display, "ViewList");
  (new QVBoxLayout(display))->addWidget(ViewList);

  auto* qualification = new QGroupBox("Filter Qualification", this);
  auto* qualificationLayout = new QVBoxLayout(qualification);
  const std::array<const char*, 2> options{"Include Games That Meet ALL Minimums", "Include Games That Meet ONE Or More Minimum"};
  for (std::size_t i = 0; i < options.size(); ++i) {
    QualifierOption[i] = new QRadioButton(options[i], qualification);
    QualifierOption[i]->setObjectName(QString("QualifierOption(%1)").arg(i));
    qualificationLayout->addWidget(QualifierOption[i]);
  }

  auto* name = new QGroupBox("Player Name", this);
  auto* nameLayout = new QGridLayout(name);
  FirstText = new QLineEdit(name);
  FirstText->setObjectName("FirstText");
  LastText = new QLineEdit(name);
  LastText->setObjectName("LastText");
  nameLayout->addWidget(new QLabel("First Name", name), 0, 0);
  nameLayout->addWidget(FirstText, 0, 1);
  nameLayout->addWidget(new QLabel("Last Name", name), 1, 0);
  nameLayout->addWidget(LastText, 1, 1);

  auto* teams = new QGroupBox("Search Teams", this);
  auto* teamsLayout = new QGridLayout(teams);
  TeamList = NewList(teams, "TeamList");
  OpponentList = NewList(teams, "OpponentList");
  teamsLayout->addWidget(new QLabel("Team", teams), 0, 0);
  teamsLayout->addWidget(TeamList, 0, 1);
  teamsLayout->addWidget(new QLabel("Opponent", teams), 1, 0);
  teamsLayout->addWidget(OpponentList, 1, 1);

  auto* dates = new QGroupBox("Date And Game Filter", this);
  auto* datesLayout = new QGridLayout(dates);
  GameLogRegularCheck = NewCheck(dates, "GameLogRegularCheck", "Regular Season");
  GameLogPlayoffCheck = NewCheck(dates, "GameLogPlayoffCheck", "Playoffs");
  InjuryCheck = NewCheck(dates, "InjuryCheck", "Games With An Injury");
  RainDelayCheck = NewCheck(dates, "RainDelayCheck", "Games With Rain Delays");
  ExcludeExtraInningsCheck = NewCheck(dates, "ExcludeExtraInningsCheck", "Exclude Extra Inning Games");
  ExtraInningGamesCheck = NewCheck(dates, "ExtraInningGamesCheck", "Extra Inning Games Only");
  // Regular season games are ticked from the start, while playoff games must be asked for.
  GameLogRegularCheck->setChecked(true);
  FirstMonthList = NewList(dates, "FirstMonthList");
  FirstDayList = NewList(dates, "FirstDayList");
  LastMonthList = NewList(dates, "LastMonthList");
  LastDayList = NewList(dates, "LastDayList");
  MinimumGameLengthList = NewList(dates, "MinimumGameLengthList");
  datesLayout->addWidget(GameLogRegularCheck, 0, 0);
  datesLayout->addWidget(GameLogPlayoffCheck, 1, 0);
  datesLayout->addWidget(InjuryCheck, 0, 1);
  datesLayout->addWidget(RainDelayCheck, 1, 1);
  datesLayout->addWidget(ExcludeExtraInningsCheck, 0, 2);
  datesLayout->addWidget(ExtraInningGamesCheck, 1, 2);
  datesLayout->addWidget(new QLabel("First Day", dates), 0, 3);
  datesLayout->addWidget(FirstMonthList, 0, 4);
  datesLayout->addWidget(FirstDayList, 0, 5);
  datesLayout->addWidget(new QLabel("Last Day", dates), 1, 3);
  datesLayout->addWidget(LastMonthList, 1, 4);
  datesLayout->addWidget(LastDayList, 1, 5);
  datesLayout->addWidget(new QLabel("Minimum Game Length", dates), 0, 6);
  datesLayout->addWidget(MinimumGameLengthList, 1, 6);

  auto* teamFrame = new QGroupBox("Team Minimums", this);
  auto* teamGrid = new QGridLayout(teamFrame);
  Tight(teamGrid);
  teamGrid->addWidget(new QLabel("One Team", teamFrame), 1, 0);
  teamGrid->addWidget(new QLabel("Both Teams", teamFrame), 2, 0);
  for (std::size_t i = 0; i < kTeamBoxes.size(); ++i) {
    // Column 0 holds the row labels and row 0 the captions, so field i stands in column i + 1 and
    // its two boxes in rows 1 and 2. Index 0 of each pair is "One Team" and index 1 "Both Teams",
    // the order in which Criteria passes them on.
    const int col = static_cast<int>(i) + 1;
    teamGrid->addWidget(new QLabel(kTeamBoxes[i].Caption, teamFrame), 0, col);
    for (int row = 0; row < 2; ++row) {
      teamBoxes_[i][static_cast<std::size_t>(row)] = NewBox(teamFrame, QString("%1(%2)").arg(kTeamBoxes[i].Name).arg(row));
      teamGrid->addWidget(teamBoxes_[i][static_cast<std::size_t>(row)], row + 1, col);
    }
  }
  QGroupBox* battingFrame = BoxFrame(this, "Batting Minimums", kBattingBoxes, battingBoxes_, 8);
  QGroupBox* pitchingFrame = BoxFrame(this, "Pitching Minimums", kPitchingBoxes, pitchingBoxes_, 11);
  // The cast holds because BoxFrame gives its frame a QGridLayout. Eleven fields at 11 to a row
  // fill grid rows 0 and 1, which leaves rows 2 and 3 free for the maximums; a smaller perRow
  // would make them collide.
  auto* pitchingGrid = static_cast<QGridLayout*>(pitchingFrame->layout());
  // Each maximum stands under its minimum: IP, H, R, ER and BB.
  constexpr std::array<int, 5> kMaxColumns{0, 1, 2, 3, 5};
  for (std::size_t i = 0; i < kPitchingMaxBoxes.size(); ++i) {
    maxBoxes_[i] = NewBox(pitchingFrame, kPitchingMaxBoxes[i].Name);
    // The columns are those of the minimums above, so a change in the order of kPitchingBoxes
    // needs the same change in kMaxColumns. The fifth maximum, for instance, goes to column 5, not
    // 4.
    const int col = kMaxColumns[i];
    pitchingGrid->addWidget(new QLabel(QString("Max ") + kPitchingMaxBoxes[i].Caption, pitchingFrame), 2, col);
    pitchingGrid->addWidget(maxBoxes_[i], 3, col);
  }
  QGroupBox* fieldingFrame = BoxFrame(this, "Fielding Minimums", kFieldingBoxes, fieldingBoxes_, 9);
  PositionList = NewList(fieldingFrame, "PositionList");
  auto* fieldingGrid = static_cast<QGridLayout*>(fieldingFrame->layout());
  // The nine fielding boxes at 9 to a row end at grid row 1, so the position list can use rows 2
  // and 3.
  fieldingGrid->addWidget(new QLabel("Position", fieldingFrame), 2, 0, 1, 2);
  fieldingGrid->addWidget(PositionList, 3, 0, 1, 3);

  auto* search = new QPushButton("&Search", this);
  search->setObjectName("OKCommand");
  auto* clear = new QPushButton("&Clear Filter", this);
  clear->setObjectName("CLEARCommand");
  auto* report = new QPushButton("View/Print", this);
  report->setObjectName("Command2");
  auto* exit = new QPushButton("E&xit", this);
  exit->setObjectName("Command1");
  StatusText = new QLabel(this);
  StatusText->setObjectName("StatusText");

  // The headings are a one-row table of their own above the list, whose built-in header is hidden.
  // Its cells take the clicks that sort, and with both scroll bars off it moves sideways only when
  // the list does.
  HeaderGrid = new QTableWidget(this);
  HeaderGrid->setObjectName("HeaderGrid");
  HeaderGrid->horizontalHeader()->hide();
  HeaderGrid->verticalHeader()->hide();
  HeaderGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  HeaderGrid->setSelectionMode(QAbstractItemView::NoSelection);
  HeaderGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HeaderGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HeaderGrid->setStyleSheet("QTableWidget { background-color: black; color: white; }");
  Grid = new reports::GridTableView(list_, "Grid", this);
  Grid->horizontalHeader()->hide();
  HeaderGrid->setFont(Grid->font());
  HeaderGrid->setTextElideMode(Qt::ElideNone);
  HeaderGrid->setStyleSheet("QTableWidget { background-color: black; color: white; } QTableWidget::item { padding: 0px; }");
  // The heading row takes the list's row height, and the table is fixed at that height plus 4
  // pixels so that just the one row shows.
  HeaderGrid->verticalHeader()->setDefaultSectionSize(Grid->verticalHeader()->defaultSectionSize());
  HeaderGrid->setFixedHeight(Grid->verticalHeader()->defaultSectionSize() + 4);

  // Form_Load: the lists and their first choices.
  for (int n = 0; n <= 30; ++n) MinimumGameLengthList->addItem(QString::number(n));
  // No length is selected at first, so Criteria passes -1 until the user picks one; Clear Filter
  // selects entry 0 instead.
  MinimumGameLengthList->setCurrentIndex(-1);
  for (const char* p : kPositions) PositionList->addItem(p);
  for (int m = 1; m <= 12; ++m) {
    // The names are read from index 1 to 12 but land at list places 0 to 11, so the criteria count
    // months from 0.
    const QString month = platform::ToQString(narration::Names().MonthAbbreviations[m]);
    FirstMonthList->addItem(month);
    LastMonthList->addItem(month);
  }
  for (int d = 1; d <= 31; ++d) {
    FirstDayList->addItem(QString::number(d));
    LastDayList->addItem(QString::number(d));
  }
  // Places 11 and 30 are December and 31. The first-day lists need no such call, as a combo box
  // selects its first entry when filled from empty; the default range is therefore January 1 to
  // December 31.
  LastMonthList->setCurrentIndex(11);
  LastDayList->setCurrentIndex(30);
  for (const char* view : {"Batting", "Pitching", "Fielding"}) ViewList->addItem(view);
  // Before any search, default criteria supply the layout, so the window opens with headings in
  // place.
  list_ = BoxSearchLayout(searched_);
  ShowList();

  auto* top = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{display, qualification, name, teams}) top->addWidget(w);
  auto* minimums = new QGridLayout;
  minimums->addWidget(teamFrame, 0, 0, 1, 2);
  minimums->addWidget(battingFrame, 1, 0);
  minimums->addWidget(fieldingFrame, 1, 1);
  minimums->addWidget(pitchingFrame, 2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {search, clear, report}) buttons->addWidget(b);
  buttons->addWidget(StatusText, 1);
  buttons->addWidget(exit);
  // This has to come after every frame has its layout, because Tight uses the pointer without a
  // check. The search is recursive, so frames added later to this window are tightened too.
  for (QGroupBox* frame : findChildren<QGroupBox*>()) Tight(frame->layout());
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(dates);
  layout->addLayout(minimums);
  layout->addLayout(buttons);
  layout->setSpacing(4);
  auto* grids = new QVBoxLayout;
  // No gap may stand between the two tables, or the headings would look detached from their
  // columns.
  grids->setSpacing(0);
  grids->addWidget(HeaderGrid);
  grids->addWidget(Grid, 1);
  layout->addLayout(grids, 1);
  resize(kDesignWidth, kDesignHeight);

  connect(search, &QPushButton::clicked, this, [this] { OkCommand_Click(); });
  connect(clear, &QPushButton::clicked, this, [this] { CLEARCommand_Click(); });
  connect(report, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(exit, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(HeaderGrid, &QTableWidget::cellClicked, this, [this](int, int col) { HeaderGrid_Click(col); });
  connect(Grid, &QTableView::clicked, this, [this](const QModelIndex& index) { Grid_Click(index.row()); });
  // The headings scroll with the list.
  connect(Grid->horizontalScrollBar(), &QScrollBar::valueChanged, HeaderGrid->horizontalScrollBar(), &QScrollBar::setValue);
}

// Runs at each show, not just the first, so the team lists follow the league's current names and
// teams although the window object is reused.
void BBBOXSEARCH::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

// Closing from the title bar takes the same path as Exit: the event is refused, then the qualifier
// choice is saved and the window hidden.
void BBBOXSEARCH::closeEvent(QCloseEvent* event) {
  event->ignore();
  Command1_Click();
}

void BBBOXSEARCH::Form_Activate() {
  if (QApplication::activeWindow() != nullptr && QApplication::activeWindow() != this) {
    setWindowIcon(QApplication::activeWindow()->windowIcon());
  }
  // Any stored value other than 1 selects the first option, so an unexpected number in the setup
  // can't index past the two buttons.
  const int qualifier = store::Setup().BoxSearchQualifierOne == 1 ? 1 : 0;
  QualifierOption[static_cast<std::size_t>(qualifier)]->setChecked(true);
  // The exchange sort by city: two teams of one city stand in the order it
  // leaves them, the same order the rules window lists.
  searchTeams_ = BuildRulesTeamOrder();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // Both lists share one numbering: 0 is any, 1 and 2 are the leagues, and teams start at 3, so
  // place 3 stands for searchTeams_[0]. Refilling puts the choice back to 0, so a team picked
  // earlier does not survive reopening the window.
  for (QComboBox* list : {TeamList, OpponentList}) {
    list->clear();
    list->addItem(list == TeamList ? "Any Team" : "Any Opponent");
    list->addItem(platform::ToQString("1 " + std::string(rules.League1Name.Raw())));
    list->addItem(platform::ToQString("2 " + std::string(rules.League2Name.Raw())));
    for (const int team : searchTeams_) list->addItem(platform::ToQString(std::string(store::Teams(team).City.Raw())));
    list->setCurrentIndex(0);
  }
}

// Reads the controls without changing them. A list with nothing selected reports -1, which becomes
// the first entry for most lists and the last month or day for the end of the range; the minimum
// length alone keeps its -1.
BoxSearchCriteria BBBOXSEARCH::Criteria() const {
  BoxSearchCriteria c;
  c.View = std::max(ViewList->currentIndex(), 0);
  c.MeetOne = QualifierOption[1]->isChecked();
  c.FirstText = platform::FromQString(FirstText->text());
  c.LastText = platform::FromQString(LastText->text());
  c.GameLogRegularCheck = GameLogRegularCheck->isChecked();
  c.GameLogPlayoffCheck = GameLogPlayoffCheck->isChecked();
  c.InjuryCheck = InjuryCheck->isChecked();
  c.RainDelayCheck = RainDelayCheck->isChecked();
  c.ExcludeExtraInningsCheck = ExcludeExtraInningsCheck->isChecked();
  c.ExtraInningGamesCheck = ExtraInningGamesCheck->isChecked();
  c.FirstMonth = std::max(FirstMonthList->currentIndex(), 0);
  c.FirstDay = std::max(FirstDayList->currentIndex(), 0);
  c.LastMonth = LastMonthList->currentIndex() < 0 ? 11 : LastMonthList->currentIndex();
  c.LastDay = LastDayList->currentIndex() < 0 ? 30 : LastDayList->currentIndex();
  c.MinimumGameLength = MinimumGameLengthList->currentIndex();
  c.Team = std::max(TeamList->currentIndex(), 0);
  c.Opponent = std::max(OpponentList->currentIndex(), 0);
  // The team order goes along with the choices, because a place in the team lists means nothing
  // without the order they were filled in.
  c.SearchTeams = searchTeams_;
  c.Position = std::max(PositionList->currentIndex(), 0);
  c.OldestFirst = store::Setup().GameLogSortChoice != 0;
  for (std::size_t i = 0; i < kTeamBoxes.size(); ++i) {
    // Field is a pointer to a member, so one table ties each box to its place in the criteria. The
    // texts are passed on as typed, with no check or conversion here.
    for (std::size_t row = 0; row < 2; ++row) (c.*kTeamBoxes[i].Field)[row] = platform::FromQString(Text(teamBoxes_[i][row]));
  }
  for (std::size_t i = 0; i < kBattingBoxes.size(); ++i) c.*kBattingBoxes[i].Field = platform::FromQString(Text(battingBoxes_[i]));
  for (std::size_t i = 0; i < kPitchingBoxes.size(); ++i) c.*kPitchingBoxes[i].Field = platform::FromQString(Text(pitchingBoxes_[i]));
  for (std::size_t i = 0; i < kPitchingMaxBoxes.size(); ++i) c.*kPitchingMaxBoxes[i].Field = platform::FromQString(Text(maxBoxes_[i]));
  for (std::size_t i = 0; i < kFieldingBoxes.size(); ++i) c.*kFieldingBoxes[i].Field = platform::FromQString(Text(fieldingBoxes_[i]));
  return c;
}

// Takes the criteria once, searches with them, and stores them beside the resulting list so that a
// later sort uses the same ones. The search runs inside this handler, so the window handles no
// input until it is done.
void BBBOXSEARCH::OkCommand_Click() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Grid->setEnabled(false);
  const BoxSearchCriteria c = Criteria();
  BoxSearchResult result = RunBoxSearch(c, [this](int game, int count) {
    // Only the label repaints while the search runs.
    if (game % 25 != 0 && game != count) return;
    // Of 60 games, the label changes at 25, 50 and 60: every twenty-fifth game and the last.
    StatusText->setText(platform::ToQString(SearchingText(game, count)));
    // The event loop does not run during the search, so a normal update would wait until the end;
    // repaint draws at once.
    StatusText->repaint();
  });
  // The wait cursor goes before any message can appear, so a refusal is shown with the normal
  // pointer.
  QApplication::restoreOverrideCursor();
  searched_ = c;
  list_ = std::move(result.Grid);
  ShowList();
  // A refused search still replaces the list, but it returns before the grid is enabled, so rows
  // can't be clicked until a search is accepted.
  if (!result.Refusal.empty()) {
    platform::CurrentDialogs().ShowMessage(result.Refusal, result.Refusal);
    return;
  }
  StatusText->setText(platform::ToQString(result.StatusText));
  Grid->setEnabled(true);
  QApplication::beep();
}

// Rebuilds both tables from list_: row 0 becomes the heading table, and the view shows the rest.
// Needed whenever the columns may have changed, since each search can bring another layout.
void BBBOXSEARCH::ShowList() {
  HeaderGrid->clear();
  HeaderGrid->setRowCount(1);
  HeaderGrid->setColumnCount(list_.Cols());
  for (int col = 0; col < list_.Cols(); ++col) {
    // List widths are in twips and Qt wants pixels; the division drops any remainder.
    const int pixels = list_.ColWidth(col) / platform::kTwipsPerPixel;
    HeaderGrid->setColumnWidth(col, pixels);
    // A column without width is hidden, not removed, so column numbers stay the same in the
    // headings, the view and list_. Sorting by a clicked heading depends on that.
    HeaderGrid->setColumnHidden(col, pixels == 0);
    HeaderGrid->setItem(0, col, new QTableWidgetItem(platform::ToQString(list_.Cell(0, col))));
  }
  Grid->Show(1.0);
  for (int col = 0; col < list_.Cols(); ++col) Grid->setColumnHidden(col, list_.ColWidth(col) == 0);
}

// Empties the minimum and maximum boxes, the injury and rain delay ticks and the game length.
// Names, teams, dates, position, view, the other ticks and the list found stay as they are.
void BBBOXSEARCH::CLEARCommand_Click() {
  InjuryCheck->setChecked(false);
  RainDelayCheck->setChecked(false);
  MinimumGameLengthList->setCurrentIndex(0);
  for (auto& row : teamBoxes_) {
    for (QLineEdit* box : row) box->clear();
  }
  for (QLineEdit* box : battingBoxes_) box->clear();
  for (QLineEdit* box : pitchingBoxes_) box->clear();
  for (QLineEdit* box : maxBoxes_) box->clear();
  for (QLineEdit* box : fieldingBoxes_) box->clear();
}

// Saves the qualifier as 0 or 1 for Form_Activate to read at the next show. If the setup file
// can't be written, the message appears and the window hides all the same, with the choice still
// held in memory.
void BBBOXSEARCH::Command1_Click() {
  store::Setup().BoxSearchQualifierOne = QualifierOption[0]->isChecked() ? 0 : 1;
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& failure) {
    platform::CurrentDialogs().ShowMessage(failure.what(), "Box Search");
  }
  hide();
}

void BBBOXSEARCH::Command2_Click() {
  try {
    // The report comes from list_ as it stands, without a new search. The file must be written
    // before the report is opened, so a failed write returns early.
    reports::WriteReportFile(BoxSearchReport(list_));
  } catch (const store::FileError& failure) {
    platform::CurrentDialogs().ShowMessage(failure.what(), "Box Search");
    return;
  }
  reports::Report().ReportKind = "DATABASE";
  reports::StatReportXXX();
}

void BBBOXSEARCH::HeaderGrid_Click(int column) {
  // Sorts with the criteria the list was found with; the current controls may already describe
  // another view with other columns.
  SortBoxSearch(searched_, list_, column);
  Grid->Show(1.0);
}

void BBBOXSEARCH::Grid_Click(int row) {
  // The view counts rows below the fixed ones, while list_ counts from its top. With one fixed
  // row, a click on row 0 reads list_ row 1.
  const int gridRow = row + list_.FixedRows();
  if (row < 0 || gridRow >= list_.Rows()) return;
  const int game = static_cast<int>(store::Val(list_.Cell(gridRow, 0)));
  const auto& scores = store::League().GameScores;
  // Games are numbered from 1 and scores from 0, so game 1 is scores[0] and a number equal to the
  // size is still valid. Anything outside only beeps.
  if (game <= 0 || static_cast<std::size_t>(game) > scores.size()) {
    QApplication::beep();
    return;
  }
  try {
    // The callback is handed to the opener and not run here, so GameInProgress is cleared only if
    // and when the opener calls it.
    OpenPlayedGameBox(PlayedGameBoxName(game), scores[static_cast<std::size_t>(game - 1)].Game.ResultFormatYear,
                      {.ShortTextFirst = true, .BeforeReport = [] { store::CurrentGameFacts().GameInProgress = false; }});
  } catch (const store::FileError& failure) {
    platform::CurrentDialogs().ShowMessage(failure.what(), "Box Search");
  }
}

void OpenBBBOXSEARCH() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Scores are loaded before each opening, since Grid_Click checks its game number against them.
  store::LoadGameScores();
  QApplication::restoreOverrideCursor();
  static BBBOXSEARCH* window = nullptr;
  // Built at the first opening and not at program start, as a widget needs a running QApplication.
  if (window == nullptr) window = new BBBOXSEARCH();
  platform::RunModal(window);
}

}  // namespace zephra::season
