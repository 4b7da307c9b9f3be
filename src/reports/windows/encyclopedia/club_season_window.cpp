/*
 * Shows one club's season as a batting and a pitching grid, each followed by a one-line totals
 * grid. On each showing FormActivate loads the season named by Request into club_, sets captions
 * and team colours, and calls ShowGrids, which rebuilds the totals tables and sizes the four
 * views. The views are built on the tables inside this window, so new data goes into those same
 * members before the views are told to show it. Clicks and resizes go through ShowGrids again
 * without loading the season anew. Request must be set before the window is shown.
 */
#include "reports/windows/encyclopedia/club_season_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "platform/twips.h"
#include "reports/windows/grid_table_view.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/background_picture.h"

namespace zephra::reports {

namespace {

// The batting grid's columns at 15 twips a pixel, with room for the frame.
constexpr int kDesignWidth = 9900;
// Both sizes are in twips: at 15 twips a pixel the window opens at 660 by 600 pixels.
constexpr int kDesignHeight = 9000;

// A label normally leaves its background unpainted, so the Window colour shows only once
// autoFillBackground is on.
void Colour(QWidget* widget, const QColor& text, const QColor& back) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Window, back);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// A totals grid as its header grid shows it: the headings hidden above the
// one totals line.
void TotalsTable(const store::GridTable& grid, const store::GridTable& totals, store::GridTable& shown) {
  // The table starts with its heading row, and AddRow adds row 1 for the totals. Row 0 of `totals`
  // therefore lands in row 1 here. The column widths are copied so that each total stands under
  // its own column.
  shown = store::GridTable(1, grid.Cols(), 1);
  shown.AddRow();
  for (int col = 0; col < grid.Cols(); ++col) {
    shown.Cell(0, col) = grid.Cell(0, col);
    shown.Cell(1, col) = totals.Cell(0, col);
    shown.SetColWidth(col, grid.ColWidth(col));
  }
}

}  // namespace

BBEncyclopediaTeam::BBEncyclopediaTeam(QWidget* parent) : QDialog(parent) {
  setObjectName("BBEncyclopediaTeam");
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  auto* layout = new QVBoxLayout(this);
  TEAMLabel = new QLabel(this);
  TEAMLabel->setObjectName("TEAMLabel");
  QFont big = TEAMLabel->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.4);
  TEAMLabel->setFont(big);
  TEAMLabel->setAlignment(Qt::AlignHCenter);
  TeamLabel2 = new QLabel(this);
  TeamLabel2->setObjectName("TeamLabel2");
  TeamLabel2->setAlignment(Qt::AlignHCenter);
  layout->addWidget(TEAMLabel);
  layout->addWidget(TeamLabel2);
  // The views are tied to these members, so club_ and the two totals tables are assigned in place
  // and must live as long as the views.
  BatterGrid = new GridTableView(club_.Batters, "BatterGrid", this);
  BatterHeaderGrid = new GridTableView(batterTotals_, "BatterHeaderGrid", this);
  PitcherGrid = new GridTableView(club_.Pitchers, "PitcherGrid", this);
  PitcherHeaderGrid = new GridTableView(pitcherTotals_, "PitcherHeaderGrid", this);
  for (GridTableView* totals : {BatterHeaderGrid, PitcherHeaderGrid}) {
    totals->horizontalHeader()->hide();
    totals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for exactly one line: the row height, both frame edges and 2 pixels to spare.
    totals->setFixedHeight(totals->verticalHeader()->defaultSectionSize() + 2 * totals->frameWidth() + 2);
  }
  // Each grid may take the whole room the window leaves, so together they
  // scroll when both are long.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("GridsArea");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* grids = new QWidget(scroll);
  grids->setAutoFillBackground(false);
  auto* column = new QVBoxLayout(grids);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  constexpr int kTotalsGap = 20;  // twips between a grid and its totals line
  for (const auto& [grid, totals] : {std::pair{BatterGrid, BatterHeaderGrid}, std::pair{PitcherGrid, PitcherHeaderGrid}}) {
    column->addWidget(grid);
    // Integer division makes 20 / 15 one pixel; the max keeps the gap from vanishing where a pixel
    // covers more than 20 twips.
    column->addSpacing(std::max(1, kTotalsGap / platform::kTwipsPerPixel));
    column->addWidget(totals);
    column->addSpacing(layout->spacing() > 0 ? layout->spacing() : 6);
  }
  column->addStretch(1);
  scroll->setWidget(grids);
  scroll->viewport()->setAutoFillBackground(false);
  layout->addWidget(scroll, 1);
  auto* commands = new QHBoxLayout();
  OkCommand = new QPushButton("Ok", this);
  OkCommand->setObjectName("OkCommand");
  commands->addStretch(1);
  commands->addWidget(OkCommand);
  commands->addStretch(1);
  layout->addLayout(commands);
  connect(OkCommand, &QPushButton::clicked, this, [this] {
    // Drops the loaded season; the next showing loads it again from Request.
    club_ = ClubSeason{};
    hide();
  });
  // A heading click is passed on as row 1, the same number the first line below the heading gets.
  connect(BatterGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { GridClick(false, 1, col); });
  connect(PitcherGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { GridClick(true, 1, col); });
  // The view counts its lines from 0 without the heading, while the table has the heading in row
  // 0, hence the + 1.
  connect(BatterGrid, &QTableView::clicked, this,
          [this](const QModelIndex& index) { GridClick(false, index.row() + 1, index.column()); });
  connect(PitcherGrid, &QTableView::clicked, this,
          [this](const QModelIndex& index) { GridClick(true, index.row() + 1, index.column()); });
  resize(kDesignWidth / platform::kTwipsPerPixel, kDesignHeight / platform::kTwipsPerPixel);
}

// The window's width relative to its design width. With 15 twips a pixel, 660 pixels give 660 * 15
// / 9900 = 1.0 and 990 pixels give 1.5. The cast to double keeps the fraction.
double BBEncyclopediaTeam::Scale() const {
  return static_cast<double>(width()) * platform::kTwipsPerPixel / kDesignWidth;
}

void BBEncyclopediaTeam::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void BBEncyclopediaTeam::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // A size set while the window is hidden, such as the constructor's, only lays out the columns;
  // showEvent brings the full ShowGrids later.
  if (isVisible()) {
    ShowGrids();
  } else {
    for (GridTableView* view : {BatterGrid, BatterHeaderGrid, PitcherGrid, PitcherHeaderGrid}) view->Lay(Scale());
  }
}

void BBEncyclopediaTeam::FormActivate() {
  // Override cursors stack, so each path out of this method has to reach the restore at the end.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Comes before the labels and grids below, which read the caption, the manager line and the
  // tables from club_.
  club_ = FillClubSeason(Request);
  const store::TeamRecord& team = store::Teams(Request.Team);
  const QColor text = platform::ToQColor(team.HomeForeColor), back = platform::ToQColor(team.HomeBackColor);
  TEAMLabel->setText(platform::ToQString(club_.Caption));
  setWindowTitle(platform::ToQString(club_.Caption));
  TeamLabel2->setText(platform::ToQString(club_.ManagerLine));
  Colour(TEAMLabel, text, back);
  Colour(TeamLabel2, text, back);
  const QString header = QString("QHeaderView::section { background-color: %1; color: %2; }").arg(back.name(), text.name());
  for (GridTableView* view : {BatterGrid, PitcherGrid}) view->horizontalHeader()->setStyleSheet(header);
  ShowGrids();
  QApplication::restoreOverrideCursor();
}

// The totals tables are rebuilt first, since the header grids show these copies and not club_'s
// own totals. The heights depend on the window's height, so they are worked out again on each
// resize.
void BBEncyclopediaTeam::ShowGrids() {
  TotalsTable(club_.Batters, club_.BatterTotals, batterTotals_);
  TotalsTable(club_.Pitchers, club_.PitcherTotals, pitcherTotals_);
  for (GridTableView* view : {BatterGrid, BatterHeaderGrid, PitcherGrid, PitcherHeaderGrid}) view->Show(Scale());
  // The heading row is one row of the grid, as tall as the others.
  for (GridTableView* view : {BatterGrid, PitcherGrid}) {
    const int row = view->verticalHeader()->defaultSectionSize();
    view->horizontalHeader()->setFixedHeight(row);
    // The heading counts as a row: 12 players make 13 rows. The frame is added afterwards, because
    // ClubGridHeight is given rows and not the view's border.
    const int rows = view->model()->rowCount() + 1;
    view->setFixedHeight(ClubGridHeight(rows, row, height(), TEAMLabel->sizeHint().height()) + 2 * view->frameWidth());
  }
}

// The click works on the table inside club_, and ShowGrids then redraws it. All four grids are
// refreshed, whichever one was clicked.
void BBEncyclopediaTeam::GridClick(bool pitching, int row, int col) {
  ClubGridClick(pitching ? club_.Pitchers : club_.Batters, pitching, row, col);
  ShowGrids();
}

// One window serves every call until it is deleted, for instance with its parent; the QPointer is
// then null and a new one is built. Request is set before RunModal because showEvent reads it.
void ShowBBEncyclopediaTeam(const ClubSeasonRequest& request) {
  static QPointer<BBEncyclopediaTeam> loaded;
  if (loaded == nullptr) loaded = new BBEncyclopediaTeam(QApplication::activeWindow());
  loaded->Request = request;
  platform::RunModal(loaded);
}

}  // namespace zephra::reports
