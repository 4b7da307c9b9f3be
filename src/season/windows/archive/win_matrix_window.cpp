/*
 * Puts the win matrix in a modal dialog and hands the same figures to the report router for
 * viewing or printing. One window serves the whole run of the program: Exit only hides it, and the
 * next opening shows it again. Each showing reaches Form_Activate through showEvent, which loads
 * the scores, rebuilds matrix_ and redraws the grid, so matrix_ is filled before the report button
 * can use it.
 */
#include "season/windows/archive/win_matrix_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/windows/grid_table_view.h"
#include "season/windows/openers.h"
#include "store/files/file_error.h"
#include "store/league/schedule/game_scores.h"
#include "store/setup/screen_state.h"

namespace zephra::season {

namespace {

constexpr int kDesignWidth = 1100;
constexpr int kDesignHeight = 700;

}  // namespace

BbTeamVsTeamGrid::BbTeamVsTeamGrid(QWidget* parent) : QDialog(parent) {
  setObjectName("BbTeamVsTeamGrid");
  setWindowTitle("Team Vs Team Report");
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  // Built on matrix_.Grid, so Form_Activate assigns into that same member and then needs only Show
  // to redraw.
  Grid = new reports::GridTableView(matrix_.Grid, "Grid", this);
  // The row headers are fixed cells, as the column headers are.
  Grid->Model()->PaintFixedColumn(Qt::black, Qt::white);
  auto* report = new QPushButton("View/Print", this);
  report->setObjectName("ViewPrintCommand");
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("Command1");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(report);
  buttons->addStretch();
  buttons->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Grid, 1);
  layout->addLayout(buttons);
  resize(kDesignWidth, kDesignHeight);
  connect(report, &QPushButton::clicked, this, [this] { ViewPrintCommand_Click(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
}

void BbTeamVsTeamGrid::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void BbTeamVsTeamGrid::Form_Activate() {
  store::LoadGameScores();
  matrix_ = BuildWinMatrix(store::Screen().ShowTeamYears);
  Grid->Show(1.0);
}

void BbTeamVsTeamGrid::ViewPrintCommand_Click() {
  try {
    reports::WriteReportFile(WinMatrixReport(matrix_));
  } catch (const store::FileError& failure) {
    // A failed write stops here, so the router is not asked to show a report that was not written.
    platform::CurrentDialogs().ShowMessage(failure.what(), "Team Vs Team Report");
    return;
  }
  reports::StatReportXXX();
}

void OpenBbTeamVsTeamGrid() {
  static BbTeamVsTeamGrid* window = nullptr;
  if (window == nullptr) window = new BbTeamVsTeamGrid();
  platform::RunModal(window);
}

}  // namespace zephra::season
