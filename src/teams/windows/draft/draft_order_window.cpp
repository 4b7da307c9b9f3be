/*
 * Shows the draft order as a grid of picks by rounds and lets the user change it. The constructor
 * builds and connects the controls once, while Form_Activate fills them from the league's draft
 * log each time the window is shown. Commands and clicks change the draft through the functions of
 * the draft modules, and DrawGrid then rebuilds the whole grid from their cell texts. The log is
 * written to its file here when the number of rounds changes and on Ok.
 */
#include "teams/windows/draft/draft_order_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/league/draft_log_file.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "teams/draft/draft_order.h"
#include "teams/draft/draft_window_commands.h"
#include "teams/windows/draft/draft_openers.h"

namespace zephra::teams {

namespace {

// Design widths in twips at 15 to the pixel.
constexpr int kHeaderColumnWidth = 1000 / 15;
// 2400 / 15 gives 160 pixels; the header's 1000 / 15 is cut to 66.
constexpr int kRoundColumnWidth = 2400 / 15;

}  // namespace

BBDRAFTORDER::BBDRAFTORDER() {
  setObjectName("BBDRAFTORDER");
  setWindowTitle("Zephra Baseball Draft Order");
  resize(900, 600);
  auto* layout = new QVBoxLayout(this);
  auto* menuBar = new QMenuBar(this);
  QMenu* menu = menuBar->addMenu("&Tools");
  // Passing `this` as the context ends the connection with the window, so a handler cannot run on
  // a deleted one.
  const auto entry = [&](const char* name, const char* caption, auto handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, handler);
  };
  entry("CLEARDRAFTGRID", "&Clear Draft Grid", [this] {
    if (ClearDraftGrid()) DrawGrid();
  });
  entry("RANDOMDRAFTORDER", "&Random Draft Order", [this] {
    if (RandomDraftOrder()) DrawGrid();
  });
  entry("ViewPrintDraftByRound", "View Draft Results", [] {
    WriteDraftReport(DraftResultsLines());
    // StatReportXXX takes no arguments, so the kind has to be set in the shared report state
    // before the call.
    reports::Report().ReportKind = "DRAFT";
    reports::StatReportXXX();
  });
  layout->setMenuBar(menuBar);

  auto* top = new QHBoxLayout;
  auto* styleFrame = new QGroupBox("Draft Style", this);
  auto* styles = new QHBoxLayout(styleFrame);
  for (int k = 0; k < 2; ++k) {
    auto* option = new QRadioButton(k == 0 ? "Loop" : "Standard", styleFrame);
    option->setObjectName(QString("DraftStyle(%1)").arg(k + 1));
    styles->addWidget(option);
    // Stores 1 for Loop and 2 for Standard, in memory only. `clicked` is used because setChecked
    // in Form_Activate does not emit it, so filling the window does not write to the log.
    connect(option, &QRadioButton::clicked, this, [k] { store::League().DraftLog.DraftStyle = static_cast<std::uint8_t>(k + 1); });
    style_[static_cast<std::size_t>(k)] = option;
  }
  top->addWidget(styleFrame);
  top->addWidget(new QLabel("Rounds", this));
  rounds_ = new QComboBox(this);
  rounds_->setObjectName("RoundsList");
  for (int round = 1; round <= kDraftRounds; ++round) rounds_->addItem(QString::number(round));
  top->addWidget(rounds_);
  // Connected after the items are added, since the first addItem already changes the index and
  // would otherwise overwrite the stored rounds.
  connect(rounds_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Form_Activate sets the index itself, which emits this signal too; the flag keeps that from
    // writing the file. Index -1 means no choice and has no number of rounds.
    if (activating_ || index < 0) return;
    store::League().DraftLog.Rounds = static_cast<std::uint8_t>(index + 1);
    DrawGrid();
    store::WriteDraftLog();
  });
  top->addStretch();
  top->addWidget(new QLabel("* Pick already made.", this));
  layout->addLayout(top);

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("Teams", this));
  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TeamList");
  teamList_->setMaximumWidth(170);
  left->addWidget(teamList_);
  body->addLayout(left);
  grid_ = new QTableWidget(this);
  grid_->setObjectName("Grid");
  // Cells are not typed into; an order changes only through a click, which Grid_Click handles.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setDefaultSectionSize(kRoundColumnWidth);
  grid_->verticalHeader()->setFixedWidth(kHeaderColumnWidth);
  body->addWidget(grid_, 1);
  layout->addLayout(body, 1);
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) { Grid_Click(row, column); });

  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
  // Borrows the icon of the window that is active when this one is built.
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

void BBDRAFTORDER::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void BBDRAFTORDER::Form_Activate() {
  // Held until the controls are filled, so the rounds handler stays quiet; the grid is drawn once
  // at the end instead.
  activating_ = true;
  PrepareDraftOrder();
  // The list rows follow teams_ one for one, and Grid_Click relies on that to turn a row into a
  // team.
  teams_ = LeagueTeamOrder();
  teamList_->clear();
  for (int team : teams_) teamList_->addItem(platform::ToQString(store::Teams(team).City.Str()));
  const store::DraftLogRecord& log = store::League().DraftLog;
  // A stored number outside 1..kDraftRounds leaves the list without a choice instead of showing a
  // wrong one.
  rounds_->setCurrentIndex(log.Rounds >= 1 && log.Rounds <= kDraftRounds ? log.Rounds - 1 : -1);
  // Any style other than kLoopStyle shows as Standard.
  style_[log.DraftStyle == kLoopStyle ? 0 : 1]->setChecked(true);
  activating_ = false;
  DrawGrid();
}

void BBDRAFTORDER::DrawGrid() {
  const int rounds = std::min<int>(store::League().DraftLog.Rounds, kDraftRounds);
  const int positions = static_cast<int>(teams_.size());
  // Deletes the old items; the table also takes ownership of those created below.
  grid_->clear();
  grid_->setRowCount(positions);
  grid_->setColumnCount(rounds);
  for (int round = 1; round <= rounds; ++round) {
    grid_->setHorizontalHeaderItem(round - 1, new QTableWidgetItem(QString("Round %1").arg(round)));
  }
  for (int position = 1; position <= positions; ++position) {
    grid_->setVerticalHeaderItem(position - 1, new QTableWidgetItem(QString("Pick %1").arg(position)));
    // Rounds and positions count from 1 in the draft and from 0 in the table: pick 3 of round 2 is
    // the cell at row 2, column 1.
    for (int round = 1; round <= rounds; ++round) {
      grid_->setItem(position - 1, round - 1, new QTableWidgetItem(platform::ToQString(DraftOrderCellText(position, round))));
    }
  }
}

void BBDRAFTORDER::Grid_Click(int row, int column) {
  const int chosen = teamList_->currentRow();
  // Without a chosen team, 0 is passed on, and DraftOrderCellClick decides what the click means.
  const int team = chosen >= 0 && chosen < static_cast<int>(teams_.size()) ? teams_[static_cast<std::size_t>(chosen)] : 0;
  // Override cursors stack in Qt, so each one set needs its restore, or the wait cursor would
  // stay.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool changed = DraftOrderCellClick(row + 1, column + 1, team);
  QApplication::restoreOverrideCursor();
  if (changed) DrawGrid();
}

void BBDRAFTORDER::Command1_Click() {
  store::WriteDraftLog();
  // Hiding keeps the window for the next opening.
  hide();
}

void OpenBBDRAFTORDER() {
  // One window is built on first use and kept; showEvent refreshes its contents at each opening,
  // so no stale order is shown.
  static BBDRAFTORDER* window = nullptr;
  if (window == nullptr) window = new BBDRAFTORDER();
  platform::RunModal(window);
}

}  // namespace zephra::teams
