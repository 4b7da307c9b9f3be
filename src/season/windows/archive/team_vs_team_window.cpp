/*
 * Collects the played games between two or more chosen teams into a summary grid and a game grid,
 * both held in `logs_` and redrawn by `ShowGrids`. `RefreshCommand_Click` turns the list's
 * selection and the must-include choice into a build; a double click on a game row follows
 * `RowBoxFiles` to its box score. One window is kept and reused, so closing it empties the logs
 * and hides it. Activation refills the lists, and with a game in progress it also selects both
 * sides and builds at once.
 */
#include "season/windows/archive/team_vs_team_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "reports/windows/grid_table_view.h"
#include "season/archive/game_log_lists.h"
#include "season/archive/played_game_box.h"
#include "season/windows/openers.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/state/game_facts.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"
#include "teams/roster/roster_state.h"

namespace zephra::season {

namespace {

constexpr int kDesignWidth = 1100;
constexpr int kDesignHeight = 700;
// Shares of the view's width. In a view 1000 pixels wide the game columns get 55, 45, five times
// 130, and 990: 1740 in all, so the last column runs past the edge. The summary shares add up to
// 0.96 and fit.
constexpr std::array<double, 8> kGridWidths{0.055, 0.045, 0.13, 0.13, 0.13, 0.13, 0.13, 0.99};
constexpr std::array<double, 7> kSumWidths{0.18, 0.18, 0.18, 0.18, 0.08, 0.08, 0.08};
constexpr int kBoxLayout = 2004;

template <std::size_t N>
void Widths(reports::GridTableView* view, const std::array<double, N>& factors) {
  const int width = view->viewport()->width();
  for (std::size_t c = 0; c < N; ++c) view->setColumnWidth(static_cast<int>(c), static_cast<int>(std::lround(factors[c] * width)));
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

BbTeamVsTeam::BbTeamVsTeam(QWidget* parent) : QDialog(parent), logs_(EmptyTeamVsTeamLogs()) {
  setObjectName("BbTeamVsTeam");
  setWindowTitle("Team Versus Team Game Logs");
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  TeamList = new QListWidget(this);
  TeamList->setObjectName("TeamList");
  TeamList->setSelectionMode(QAbstractItemView::MultiSelection);
  MustIncludeList = new QComboBox(this);
  MustIncludeList->setObjectName("MustIncludeList");
  MustIncludeList->setMaximumWidth(220);
  QPushButton* selectAll = NewButton(this, "SelectAllCommand", "Select All");
  QPushButton* clear = NewButton(this, "ClearCommand", "Clear");
  QPushButton* refresh = NewButton(this, "RefreshCommand", "Refresh");
  QPushButton* report = NewButton(this, "ViewPrintCommand", "View/Print");
  QPushButton* close = NewButton(this, "CloseCommand", "Close");
  // The views are built on members of `logs_`, which the initialiser list has already filled with
  // empty logs; later results are assigned into the same members.
  Grid = new reports::GridTableView(logs_.Grid, "Grid", this);
  SumGrid = new reports::GridTableView(logs_.SumGrid, "SumGrid", this);
  // A stretched last section would override the width that `Widths` gives it.
  for (reports::GridTableView* view : {Grid, SumGrid}) view->horizontalHeader()->setStretchLastSection(false);

  auto* side = new QVBoxLayout;
  side->addWidget(TeamList, 1);
  side->addWidget(new QLabel("Games Must Include:", this));
  side->addWidget(MustIncludeList);
  for (QPushButton* b : {selectAll, clear, refresh, report, close}) side->addWidget(b);
  auto* grids = new QVBoxLayout;
  grids->addWidget(SumGrid, 1);
  grids->addWidget(Grid, 3);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(side);
  layout->addLayout(grids, 1);
  TeamList->setMaximumWidth(220);
  resize(kDesignWidth, kDesignHeight);

  connect(selectAll, &QPushButton::clicked, this, [this] { SelectAllCommand_Click(); });
  connect(clear, &QPushButton::clicked, this, [this] { CLEARCommand_Click(); });
  connect(refresh, &QPushButton::clicked, this, [this] { RefreshCommand_Click(); });
  connect(report, &QPushButton::clicked, this, [this] { ViewPrintCommand_Click(); });
  connect(close, &QPushButton::clicked, this, [this] { CloseCommand_Click(); });
  // View rows leave out the heading: the first row is 0 here and 1 in `RowBoxFiles`.
  connect(Grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { Grid_DblClick(index.row() + 1); });
}

void BbTeamVsTeam::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void BbTeamVsTeam::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ShowGrids();
}

void BbTeamVsTeam::closeEvent(QCloseEvent* event) {
  // The close is refused and the window hidden instead, since the same object is shown again next
  // time.
  event->ignore();
  CloseCommand_Click();
}

void BbTeamVsTeam::ShowGrids() {
  Grid->Show(1.0);
  SumGrid->Show(1.0);
  // Set after `Show`, so that these shares are the widths that stay.
  Widths(Grid, kGridWidths);
  Widths(SumGrid, kSumWidths);
}

void BbTeamVsTeam::SelectTeam(int team) {
  for (std::size_t i = 0; i < TeamListNumbers.size(); ++i) {
    if (TeamListNumbers[i] == team) TeamList->item(static_cast<int>(i))->setSelected(true);
  }
}

void BbTeamVsTeam::Form_Activate() {
  TeamListNumbers = GameLogTeams();
  TeamList->clear();
  MustIncludeList->clear();
  // The dashed line takes position 0, so a team's position here is one more than its index in
  // `TeamListNumbers`. `RefreshCommand_Click` takes the one off again.
  MustIncludeList->addItem(QString(99, '-'));
  for (const int team : TeamListNumbers) {
    const store::TeamRecord& t = store::Teams(team);
    const std::string year = store::Screen().ShowTeamYears ? std::to_string(t.Season) + " " : "";
    TeamList->addItem(platform::ToQString(year + t.City.Str()));
    MustIncludeList->addItem(platform::ToQString(t.City.Str()));
  }
  MustIncludeList->setCurrentIndex(0);
  const store::LoadedSides& sides = store::Sides();
  // With the roster window up, the team of the cursor's side is selected and also made the
  // must-include choice.
  if (teams::RosterScreen().WindowVisible) {
    const int team = sides.SideTeam[store::Cursor().CurrentSide];
    SelectTeam(team);
    for (std::size_t i = 0; i < TeamListNumbers.size(); ++i) {
      if (TeamListNumbers[i] == team) MustIncludeList->setCurrentIndex(static_cast<int>(i) + 1);
    }
  }
  if (store::CurrentGameFacts().GameInProgress) {
    SelectTeam(sides.SideTeam[1]);
    SelectTeam(sides.SideTeam[2]);
    RefreshCommand_Click();
  }
}

void BbTeamVsTeam::RefreshCommand_Click() {
  const int chosen = MustIncludeList->currentIndex();
  // 0 stands for no required team. Position 3 picks `TeamListNumbers[2]`; the dashed line, or no
  // line at all, gives 0.
  const int mustInclude =
      chosen >= 1 && chosen <= static_cast<int>(TeamListNumbers.size()) ? TeamListNumbers[static_cast<std::size_t>(chosen - 1)] : 0;
  std::vector<bool> selected;
  for (int i = 0; i < TeamList->count(); ++i) selected.push_back(TeamList->item(i)->isSelected());
  // Below two teams nothing is cleared or loaded; the build still runs, and its `kTooFewTeams`
  // message is shown while the grids stay as they are.
  if (std::count(selected.begin(), selected.end(), true) >= 2) {
    CutGrids();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    store::LoadGameScores();
  }
  TeamVsTeamLogs logs = BuildTeamVsTeam(TeamListNumbers, selected, mustInclude);
  if (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  if (logs.Message == kTooFewTeams) {
    platform::CurrentDialogs().ShowMessage(logs.Message, logs.Title);
    return;
  }
  logs_ = std::move(logs);
  ShowGrids();
  // Other messages come after the new grids are up, and are read from `logs_` because `logs` has
  // been moved from.
  if (!logs_.Message.empty()) platform::CurrentDialogs().ShowMessage(logs_.Message, logs_.Title);
}

void BbTeamVsTeam::Grid_DblClick(int row) {
  if (store::CurrentGameFacts().GameInProgress) {
    QApplication::beep();
    return;
  }
  // Row 0 is the heading, so usable rows start at 1. A row whose file name is empty opens nothing.
  if (row < 1 || row >= static_cast<int>(logs_.RowBoxFiles.size())) return;
  const std::string& box = logs_.RowBoxFiles[static_cast<std::size_t>(row)];
  if (box.empty()) return;
  try {
    OpenPlayedGameBox(box, kBoxLayout, {.ShortTextFirst = false, .KeepCurrentTeam = true});
  } catch (const store::FileError& failure) {
    platform::CurrentDialogs().ShowMessage(failure.what(), "Team Versus Team Game Logs");
  }
}

void BbTeamVsTeam::ViewPrintCommand_Click() {
  try {
    reports::WriteReportFile(TeamVsTeamReport(logs_));
  } catch (const store::FileError& failure) {
    platform::CurrentDialogs().ShowMessage(failure.what(), "Team Versus Team Game Logs");
    return;
  }
  reports::Report().ReportKind = "TEAM-VERSUS-GAME-LOGS";
  reports::StatReportXXX();
}

void BbTeamVsTeam::SelectAllCommand_Click() { TeamList->selectAll(); }

void BbTeamVsTeam::CLEARCommand_Click() {
  TeamList->clearSelection();
  // Clearing keeps the roster window's team selected while that window is up; the must-include
  // choice is left alone.
  if (teams::RosterScreen().WindowVisible) SelectTeam(store::Sides().SideTeam[store::Cursor().CurrentSide]);
}

void BbTeamVsTeam::CutGrids() {
  logs_ = EmptyTeamVsTeamLogs();
  ShowGrids();
}

void BbTeamVsTeam::CloseCommand_Click() {
  // Emptied before hiding, so the next opening does not begin with the old games.
  CutGrids();
  hide();
}

namespace {

// Made on first use and then kept, so `CutGrids` can be called on it before it has been shown.
BbTeamVsTeam& TeamVsTeamWindow() {
  static BbTeamVsTeam* window = nullptr;
  if (window == nullptr) window = new BbTeamVsTeam();
  return *window;
}

}  // namespace

void OpenBbTeamVsTeam() { platform::RunModal(&TeamVsTeamWindow()); }

// This way in starts from empty grids; `OpenBbTeamVsTeam` by itself leaves the logs as they are.
void OpenBbTeamVsTeamFromMenu() {
  TeamVsTeamWindow().CutGrids();
  OpenBbTeamVsTeam();
}

}  // namespace zephra::season
