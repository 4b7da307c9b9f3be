/*
 * Shows one team's month-by-month record grid and writes it, or the grid of each listed team in
 * turn, to a report. The program-wide `CurrentTeam` cursor carries the choice: a list line sets
 * it, `DisplayTeam` reads it and rebuilds `grid_`, and `ViewPrintRoutine` reports what `grid_`
 * then holds. A team therefore has to be displayed before it can be written. `ListedTeams` and the
 * lines of `TeamList` run in parallel and are refilled together on activation.
 */
#include "season/windows/archive/month_records_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/twips.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "reports/windows/grid_table_view.h"
#include "season/archive/month_records.h"
#include "season/windows/league_colour.h"
#include "season/windows/openers.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::season {

namespace {

constexpr int kDesignWidth = 1100;
constexpr int kDesignHeight = 520;
constexpr char kTitle[] = "Home And Road Records By Month";

}  // namespace

BBHomeAndRoadRecordsByMonth::BBHomeAndRoadRecordsByMonth(QWidget* parent) : QDialog(parent) {
  setObjectName("BBHomeAndRoadRecordsByMonth");
  setWindowTitle(kTitle);
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  TeamList = new QListWidget(this);
  TeamList->setObjectName("TeamList");
  TeamList->setMaximumWidth(200);
  // Team 0 gives the view a table to start from. `DisplayTeam` later assigns new contents to this
  // same member and calls `Show`, so `grid_` must stay the table the view was built on.
  grid_ = MonthRecordsGrid(0, 15000);
  Grid = new reports::GridTableView(grid_, "Grid", this);
  auto* report = new QPushButton("View/Print", this);
  report->setObjectName("ViewPrintCommand");
  auto* all = new QPushButton("View/Print All", this);
  all->setObjectName("ViewPrintAllCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(report);
  buttons->addWidget(all);
  buttons->addStretch();
  buttons->addWidget(cancel);
  auto* right = new QVBoxLayout;
  right->addWidget(Grid, 1);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(TeamList);
  layout->addLayout(right, 1);
  resize(kDesignWidth, kDesignHeight);
  // A line chosen by a click or by the arrow keys shows its team.
  connect(TeamList, &QListWidget::itemClicked, this, [this] { TEAMList_Click(TeamList->currentRow()); });
  // The list also reports -1 here when its current line is cleared; the range check in
  // `TEAMList_Click` drops that.
  connect(TeamList, &QListWidget::currentRowChanged, this, [this](int line) { TEAMList_Click(line); });
  connect(report, &QPushButton::clicked, this, [this] { ViewPrintCommand_Click(); });
  connect(all, &QPushButton::clicked, this, [this] { ViewPrintAllCommand_Click(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void BBHomeAndRoadRecordsByMonth::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

// The grid is built for a given width, so a new window size needs a new grid, not just a repaint.
void BBHomeAndRoadRecordsByMonth::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  DisplayTeam();
}

void BBHomeAndRoadRecordsByMonth::Form_Activate() {
  ListedTeams = MonthRecordTeams();
  TeamList->clear();
  for (const int team : ListedTeams) TeamList->addItem(platform::ToQString(store::Teams(team).City.Str()));
  // No line is chosen: the grid is `CurrentTeam`'s, and the list taking the
  // keys must not put its first line forward as if it were.
  TeamList->setCurrentIndex(QModelIndex());
  DisplayTeam();
}

void BBHomeAndRoadRecordsByMonth::TEAMList_Click(int line) {
  if (line < 0 || line >= static_cast<int>(ListedTeams.size())) return;
  store::Cursor().CurrentTeam = ListedTeams[static_cast<std::size_t>(line)];
  DisplayTeam();
}

void BBHomeAndRoadRecordsByMonth::DisplayTeam() {
  const int team = store::Cursor().CurrentTeam;
  // The grid is given its width in twips, hence the conversion; the floor of one pixel keeps the
  // width above zero.
  const int width = std::max(Grid->viewport()->width(), 1) * platform::kTwipsPerPixel;
  grid_ = MonthRecordsGrid(team, width);
  // The heading row and the month column are the fixed cells.
  QColor back(Qt::black), fore(Qt::white);
  // White on black stays when `CurrentTeam` is not a team number, and `Teams` is not indexed with
  // it.
  if (store::IsTeamNumber(team)) {
    const store::TeamRecord& t = store::Teams(team);
    back = BgrColor(t.HomeBackColor), fore = BgrColor(t.HomeForeColor);
  }
  const QString section = QString("QHeaderView::section { background-color: %1; color: %2; }").arg(back.name(), fore.name());
  Grid->horizontalHeader()->setStyleSheet(section);
  // The style sheet reaches just the header; the month column belongs to the model and is painted
  // separately with the same pair.
  Grid->Model()->PaintFixedColumn(back, fore);
  Grid->Show(1.0);
}

void BBHomeAndRoadRecordsByMonth::ViewPrintRoutine() { reports::AppendReportFile(MonthRecordsReport(grid_)); }

void BBHomeAndRoadRecordsByMonth::ShowReport() {
  reports::Report().ReportKind = "DATABASE";
  reports::StatReportXXX();
  // The list filled afresh with no line chosen, beside `CurrentTeam`'s grid.
  Form_Activate();
}

void BBHomeAndRoadRecordsByMonth::ViewPrintCommand_Click() {
  if (store::Cursor().CurrentTeam == 0) {
    QApplication::beep();
    return;
  }
  try {
    // `ViewPrintRoutine` appends, so the file is first written with empty text.
    reports::WriteReportFile({});
    ViewPrintRoutine();
  } catch (const store::FileError& failure) {
    platform::CurrentDialogs().ShowMessage(failure.what(), kTitle);
    return;
  }
  ShowReport();
}

void BBHomeAndRoadRecordsByMonth::ViewPrintAllCommand_Click() {
  try {
    reports::WriteReportFile({});
    // Each pass must display before it appends, since the report is taken from `grid_`. The cursor
    // ends on the last listed team, and that team's grid is on screen after the report.
    for (const int team : ListedTeams) {
      store::Cursor().CurrentTeam = team;
      DisplayTeam();
      ViewPrintRoutine();
    }
  } catch (const store::FileError& failure) {
    platform::CurrentDialogs().ShowMessage(failure.what(), kTitle);
    return;
  }
  ShowReport();
}

void OpenBBHomeAndRoadRecordsByMonth() {
  // Built on the first call and kept; later calls show the same window, and `showEvent` refreshes
  // its list.
  static BBHomeAndRoadRecordsByMonth* window = nullptr;
  if (window == nullptr) window = new BBHomeAndRoadRecordsByMonth();
  platform::RunModal(window);
}

}  // namespace zephra::season
