/*
 * A modal dialog gathers a date range, game type, team and playing-time minimums from lists and
 * shows batting and pitching leaders in two sortable grids. The computed rows and label texts live
 * in the shared `ByDate()` state, not in the widgets. A refresh, a sort or an opening function
 * changes that state first, and `ShowResults` then copies it into the grids and labels, so any new
 * action must end with that call. The window is built once and kept, which is why the team list is
 * rebuilt on each show while the user's other choices stay.
 */
#include "reports/windows/leaders/leaders_by_date_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <span>

#include "platform/twips.h"
#include "narration/state.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "reports/windows/leaders/by_date_grid_model.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/background_picture.h"

namespace zephra::reports {

namespace {

// Column widths in twips.
constexpr std::array<int, 18> kBattingWidths = {1600, 450, 350, 470, 470, 350, 350, 350, 350,
                                                350,  470, 350, 350, 350, 620, 620, 620, 620};
// `SetWidths` matches these to columns by position and stops at the end of the array. A column
// added to the grid needs an entry at the same place here, or it keeps whatever width it had.
constexpr std::array<int, 16> kPitchingWidths = {1600, 450, 370, 370, 370, 600, 370, 370,
                                                 370,  370, 370, 370, 370, 370, 370, 670};
using platform::kTwipsPerPixel;
// The fixed cells' colour: the main window's regular and playoff leaders label.
constexpr const char* kHeadingStyle =
    "QHeaderView::section { background-color: #004000; color: white; border: none; padding: 0 2px; }";

// Hands back the pointer with its own type, so a control can be created, named and stored in one
// expression.
template <class W>
W* Named(W* control, const char* name) {
  control->setObjectName(name);
  return control;
}

// The entries go in before the selection is set, because a combo box given an index it doesn't
// have ends up with nothing selected.
QComboBox* List(QWidget* parent, const char* name, const std::vector<std::string>& entries, int selected) {
  QComboBox* list = Named(new QComboBox(parent), name);
  for (const std::string& entry : entries) list->addItem(platform::ToQString(entry));
  list->setCurrentIndex(selected);
  return list;
}

// `MonthNames` is read from index 1, while the list counts from 0: list position 0 holds month 1
// and position 11 holds month 12.
std::vector<std::string> Months() {
  std::vector<std::string> months;
  for (int m = 1; m <= 12; ++m) months.push_back(narration::Names().MonthNames[m]);
  return months;
}

// Offers 31 days whatever the month. Position d - 1 holds day d, so position 30 is the 31st.
std::vector<std::string> Days() {
  std::vector<std::string> days;
  for (int d = 1; d <= 31; ++d) days.push_back(std::to_string(d));
  return days;
}

// "All" sits at position 0 and each later position n stands for 10 * n, up to 100 at position 10.
// The View/Print handler computes the number from the position and never parses the text, so the
// steps must stay even.
std::vector<std::string> ViewMaxEntries() {
  std::vector<std::string> entries = {"All"};
  for (int n = 10; n <= 100; n += 10) entries.push_back(std::to_string(n));
  return entries;
}

// The grid is the model's parent and deletes it. `model` is an out-parameter that fills the
// window's own pointer, which `ShowResults` uses without a null check. Sorting depends on the
// header's click signal, hence the clickable sections.
QTableView* Grid(QWidget* parent, const char* name, ByDateGridModel*& model) {
  QTableView* grid = Named(new QTableView(parent), name);
  model = new ByDateGridModel(grid);
  grid->setModel(model);
  grid->verticalHeader()->hide();
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->horizontalHeader()->setStyleSheet(kHeadingStyle);
  grid->horizontalHeader()->setSectionsClickable(true);
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
  return grid;
}

// The design widths, widened where this system's font would cut a cell.
void SetWidths(QTableView* grid, std::span<const int> widths) {
  // The column is first fitted to its contents and that width read back, then the larger of it and
  // the design width wins. The rows must therefore be in the model before this runs.
  for (std::size_t c = 0; c < widths.size(); ++c) {
    const int column = static_cast<int>(c);
    grid->resizeColumnToContents(column);
    grid->setColumnWidth(column, std::max(widths[c] / kTwipsPerPixel, grid->columnWidth(column)));
  }
}

}  // namespace

// The grids must exist before `ShowResults` is called near the end, since it writes through both
// models and both labels.
BBLeadersByDate::BBLeadersByDate(QWidget* parent) : QDialog(parent) {
  setObjectName("BBLeadersByDate");
  setWindowTitle("Baseball Leaders By Date");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  auto* root = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* frame = Named(new QGroupBox("Search Filter", this), "Frame6");
  auto* filter = new QGridLayout(frame);
  const std::vector<std::string> months = Months();
  // The starting positions 0, 0, 11 and 30 span day 1 of month 1 to day 31 of month 12.
  FirstMonthList = List(frame, "FirstMonthList", months, 0);
  FirstDayList = List(frame, "FirstDayList", Days(), 0);
  LastMonthList = List(frame, "LastMonthList", months, 11);
  LastDayList = List(frame, "LastDayList", Days(), 30);
  GameTypeList = List(frame, "GameTypeList", {"Regular Season", "Playoff Games"}, 0);
  // Holds a single entry until `FormActivate` fills in the leagues and teams on the first show.
  LeagueList = List(frame, "LeagueList", {"Both Leagues"}, 0);
  // Position 5 preselects "3.1 PA/Game". `Choices` passes on the position, not the rate, so the
  // order of these texts matters to the code that computes the leaders.
  BattingMinimumList = List(frame, "BattingMinimumList",
                            {"None", "1 PA/Game", "1.5 PA/Game", "2 PA/Game", "2.5 PA/Game", "3.1 PA/Game"}, 5);
  PitchingMinimumList =
      List(frame, "PitchingMinimumList", {"None", ".25 IP/Game", ".50 IP/Game", ".75 IP/Game", "1.0 IP/Game"}, 4);
  ViewMaxList = List(frame, "ViewMaxList", ViewMaxEntries(), 0);
  ViewPrintDiskCommand = Named(new QPushButton("View/Print", frame), "ViewPrintDiskCommand");
  filter->addWidget(new QLabel("From", frame), 0, 0);
  filter->addWidget(FirstMonthList, 0, 1);
  filter->addWidget(FirstDayList, 0, 2);
  filter->addWidget(new QLabel("To", frame), 1, 0);
  filter->addWidget(LastMonthList, 1, 1);
  filter->addWidget(LastDayList, 1, 2);
  filter->addWidget(GameTypeList, 0, 3);
  filter->addWidget(Named(new QLabel("Teams", frame), "LeagueLabel"), 0, 4);
  filter->addWidget(LeagueList, 1, 4);
  filter->addWidget(new QLabel("Batting Minimum", frame), 0, 5);
  filter->addWidget(BattingMinimumList, 1, 5);
  filter->addWidget(new QLabel("Pitching Minimum", frame), 0, 6);
  filter->addWidget(PitchingMinimumList, 1, 6);
  filter->addWidget(Named(new QLabel("View/Print Max", frame), "ViewMaxLabel"), 0, 7);
  filter->addWidget(ViewMaxList, 1, 7);
  filter->addWidget(ViewPrintDiskCommand, 1, 8);
  top->addWidget(frame, 1);
  auto* buttons = new QVBoxLayout;
  RefreshCommand = Named(new QPushButton("Refresh", this), "RefreshCommand");
  ExitCommand = Named(new QPushButton("Exit", this), "ExitCommand");
  buttons->addWidget(RefreshCommand);
  buttons->addWidget(ExitCommand);
  top->addLayout(buttons);
  root->addLayout(top);
  BattingGrid = Grid(this, "BattingGrid", battingModel_);
  PitchingGrid = Grid(this, "PitchingGrid", pitchingModel_);
  MostValueablePlayerLabel = Named(new QLabel(this), "MostValueablePlayerLabel");
  MostValueablePitcherLabel = Named(new QLabel(this), "MostValueablePitcherLabel");
  root->addWidget(BattingGrid, 3);
  root->addWidget(MostValueablePlayerLabel);
  root->addWidget(PitchingGrid, 2);
  root->addWidget(MostValueablePitcherLabel);
  // The labels as the window loads, until a refresh or the menu says otherwise.
  ByDate().MostValueablePlayerLabel = "Most Valuable Player: None";
  ByDate().MostValueablePitcherLabel = "Most Valuable Pitcher: None";
  ShowResults();

  connect(RefreshCommand, &QPushButton::clicked, this, [this] { RefreshCommandClick(); });
  connect(ExitCommand, &QPushButton::clicked, this, &QWidget::hide);
  connect(ViewPrintDiskCommand, &QPushButton::clicked, this, [this] {
    // Position 3 gives 30 and "All" gives 0. The floor at 0 keeps an empty selection, position -1,
    // from becoming -10.
    ViewLeadersByDateReport(10 * std::max(ViewMaxList->currentIndex(), 0));
  });
  connect(BattingGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { SortGrid(true, column); });
  connect(PitchingGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { SortGrid(false, column); });
  resize(1000, 700);
}

// Every number here is a zero-based list position, not a calendar month or day. `teams_` goes
// along with `TeamEntry` because the team entries in the list follow its order: position 3 is
// `teams_[0]`, after "Both Leagues" and the two leagues.
ByDateChoices BBLeadersByDate::Choices() const {
  ByDateChoices c;
  c.FirstMonth = FirstMonthList->currentIndex();
  c.FirstDay = FirstDayList->currentIndex();
  c.LastMonth = LastMonthList->currentIndex();
  c.LastDay = LastDayList->currentIndex();
  c.GameType = GameTypeList->currentIndex();
  c.TeamEntry = std::max(LeagueList->currentIndex(), 0);
  c.ListedTeams = teams_;
  c.BattingMinimum = BattingMinimumList->currentIndex();
  c.PitchingMinimum = PitchingMinimumList->currentIndex();
  return c;
}

// Only the dates and the game type are taken from `c`. The team and both minimums stay as the user
// left them.
void BBLeadersByDate::SetDates(const ByDateChoices& c) {
  FirstMonthList->setCurrentIndex(c.FirstMonth);
  FirstDayList->setCurrentIndex(c.FirstDay);
  LastMonthList->setCurrentIndex(c.LastMonth);
  LastDayList->setCurrentIndex(c.LastDay);
  GameTypeList->setCurrentIndex(c.GameType);
}

// Rows are set before widths because the widths are measured from the cells.
void BBLeadersByDate::ShowResults() {
  const LeadersByDateState& s = ByDate();
  battingModel_->SetRows(s.BattingRows);
  pitchingModel_->SetRows(s.PitchingRows);
  SetWidths(BattingGrid, kBattingWidths);
  SetWidths(PitchingGrid, kPitchingWidths);
  MostValueablePlayerLabel->setText(platform::ToQString(s.MostValueablePlayerLabel));
  MostValueablePitcherLabel->setText(platform::ToQString(s.MostValueablePitcherLabel));
}

// Runs again whenever the kept window is shown, so `FormActivate` has to be repeatable.
void BBLeadersByDate::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void BBLeadersByDate::FormActivate() {
  // A combo box reports -1 after being given a position it doesn't have; that falls back to the
  // regular season.
  if (GameTypeList->currentIndex() < 0 || GameTypeList->currentIndex() > 1) GameTypeList->setCurrentIndex(0);
  store::LoadLeagueTeams();
  teams_ = ByDateTeams();
  // Read before `clear`, which drops the selection. It is restored by position at the end, or set
  // to 0 when the rebuilt list is too short for it.
  const int chosen = LeagueList->currentIndex();
  LeagueList->clear();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  LeagueList->addItem("Both Leagues");
  LeagueList->addItem(platform::ToQString("1-" + std::string(rules.League1Name.Raw())));
  LeagueList->addItem(platform::ToQString("2-" + std::string(rules.League2Name.Raw())));
  for (const int team : teams_) LeagueList->addItem(platform::ToQString(store::Teams(team).City.Str()));
  LeagueList->setCurrentIndex(chosen >= 0 && chosen < LeagueList->count() ? chosen : 0);
}

void BBLeadersByDate::RefreshCommandClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The qualifier is required: inside the class the plain name finds this member, which takes no
  // arguments.
  reports::RefreshCommandClick(Choices());
  QApplication::restoreOverrideCursor();
  ShowResults();
}

// Sorts the shared rows themselves, so the order lasts until they are replaced. Batting passes the
// same direction on every click.
void BBLeadersByDate::SortGrid(bool batting, int column) {
  LeadersByDateState& s = ByDate();
  if (batting) {
    SortByDateRows(s.BattingRows, column, true);
  } else {
    // The flag flips first and the sort receives its former value: starting from false, the first
    // click passes false and the second true. One flag serves all pitching columns, so changing
    // column also flips it.
    s.PitchingAscending = !s.PitchingAscending;
    SortByDateRows(s.PitchingRows, column, !s.PitchingAscending);
  }
  ShowResults();
}

namespace {

// The window active at the first call becomes the parent. If that parent is destroyed the dialog
// goes with it, the `QPointer` turns null and the next call builds a new one.
BBLeadersByDate* LoadedWindow() {
  // Exit hides the window; it stays loaded with its choices.
  static QPointer<BBLeadersByDate> loaded;
  if (loaded == nullptr) loaded = new BBLeadersByDate(QApplication::activeWindow());
  return loaded;
}

}  // namespace

// The kept window may still show an earlier run, so the state is cleared and then copied to the
// widgets before the dialog appears.
void OpenLeadersByDate() {
  BBLeadersByDate* window = LoadedWindow();
  store::LoadGameScores();
  window->SetDates(ByDateChoices{});
  ClearLeadersByDate();
  window->ShowResults();
  platform::RunModal(window);
}

void OpenPlayoffLeaders() {
  BBLeadersByDate* window = LoadedWindow();
  ByDateChoices choices;
  PlayoffDates(choices);
  window->SetDates(choices);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Reading the choices back from the lists joins the playoff dates with the team and minimums
  // already selected there. On a first opening the window hasn't been shown yet, so `teams_` is
  // empty and the team entry is 0, "Both Leagues".
  RefreshLeadersByDate(window->Choices());
  QApplication::restoreOverrideCursor();
  window->ShowResults();
  platform::RunModal(window);
}

}  // namespace zephra::reports
