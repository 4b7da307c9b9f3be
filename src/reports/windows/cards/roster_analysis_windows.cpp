/*
 * Shows two roster summaries: a league table that can be sorted by its headings, and a two-column
 * list for the current team. For the league, the opener tallies the profiles, showEvent builds the
 * shared grid, and ShowGrid copies that grid into the widget; sorting changes the shared grid and
 * copies it again. For the team, the opener clears the profiles and showEvent tallies and fills
 * the rows directly. Both windows are built once and hidden on exit, so their contents are made
 * afresh at each showing.
 */
#include "reports/windows/cards/roster_analysis_windows.h"

#include <QApplication>
#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "loading/team_load.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "platform/text_helpers.h"
#include "reports/analysis/roster_analysis.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/background_picture.h"

namespace zephra::reports {

namespace {

template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// Both windows take their table from here: read-only, without row numbers or wrapping, and with
// rows the height of the font plus six pixels.
QTableWidget* Grid(QWidget* parent) {
  auto* grid = Named(new QTableWidget(parent), "Grid");
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setWordWrap(false);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  return grid;
}

// Gives the colour as "#rrggbb", the form a style sheet accepts.
QString Colour(std::int32_t value) { return platform::ToQColor(value).name(); }

}  // namespace

BbRosterAnalysis::BbRosterAnalysis(QWidget* parent) : QDialog(parent) {
  setObjectName("BbRosterAnalysis");
  setWindowTitle("Roster Analysis");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  grid_ = Grid(this);
  grid_->setStyleSheet("QHeaderView::section { background-color: rgb(128, 0, 0); color: white; }");
  auto* label = Named(new QLabel("Click column header to sort by category. Position listing is number of players "
                                 "at the position and total games played.", this),
                      "Label1");
  label->setWordWrap(true);
  auto* view = Named(new QPushButton("View/Print", this), "ViewPrintCommand");
  auto* exit = Named(new QPushButton("Exit", this), "Command1");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(label, 1);
  buttons->addWidget(view);
  buttons->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);
  // The table widget's own sorting stays off. SortRosterAnalysis puts the shared grid in order and
  // the table is filled again from it, so the table and the shared grid keep the same row order.
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    SortRosterAnalysis(column);
    ShowGrid();
  });
  connect(view, &QPushButton::clicked, this, [] { ViewPrintRosterAnalysis(); });
  connect(exit, &QPushButton::clicked, this, &QWidget::hide);
  resize(1000, 560);
}

void BbRosterAnalysis::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  BuildRosterAnalysisGrid();
  ShowGrid();
}

void BbRosterAnalysis::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ShowGrid();
}

// Row 0 of the shared grid holds the headings and goes to the header, so grid row r lands in table
// row r - 1: a grid of 31 rows shows 30. This runs after building, sorting and resizing, and
// copies every cell each time.
void BbRosterAnalysis::ShowGrid() {
  const TeamGrid& grid = RosterAnalysis().Grid;
  // A resize can arrive before showEvent has built the grid. Without this return the headings
  // would be read from a row that does not exist and the row count would be set to -1.
  if (grid.Rows() == 0) return;
  grid_->setColumnCount(grid.Cols());
  grid_->setRowCount(grid.Rows() - 1);
  QStringList headings;
  for (int c = 0; c < grid.Cols(); ++c) headings << platform::ToQString(grid.Cell(0, c));
  grid_->setHorizontalHeaderLabels(headings);
  for (int r = 1; r < grid.Rows(); ++r) {
    for (int c = 0; c < grid.Cols(); ++c) {
      auto* item = new QTableWidgetItem(platform::ToQString(grid.Cell(r, c)));
      if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the item and deletes the one it replaces, so filling it
      // repeatedly does not leak.
      grid_->setItem(r - 1, c, item);
    }
  }
  // Pixels per unit of design width. If the whole design were 9000 wide and the viewport 900
  // pixels, the scale would be 0.1 and a column of 700 would get a share of 70 pixels.
  const double scale = grid_->viewport()->width() / static_cast<double>(kRosterAnalysisGridWidth);
  // The widths are shares of the grid's width, widened where a figure would be cut.
  for (int c = 0; c < grid.Cols(); ++c) {
    const int share = static_cast<int>(grid.Widths[static_cast<std::size_t>(c)] * scale);
    int widest = grid_->horizontalHeader()->fontMetrics().horizontalAdvance(grid_->horizontalHeaderItem(c)->text().trimmed());
    for (int r = 0; r < grid_->rowCount(); ++r) {
      widest = std::max(widest, grid_->fontMetrics().horizontalAdvance(grid_->item(r, c)->text()));
    }
    // The 12 pixels are room around the text: with a share of 70 and a widest text of 65, the
    // column becomes 77. Columns widened this way can add up to more than the viewport, and the
    // table then scrolls sideways.
    grid_->setColumnWidth(c, std::max(share, widest + 12));
  }
}

BbRosterAnalysisTEAM::BbRosterAnalysisTEAM(QWidget* parent) : QDialog(parent) {
  setObjectName("BbRosterAnalysisTEAM");
  setWindowTitle("Roster Analysis");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  teamLabel_ = Named(new QLabel(this), "TeamLabel");
  teamLabel_->setAlignment(Qt::AlignCenter);
  QFont font = teamLabel_->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.4);
  teamLabel_->setFont(font);
  teamLabel_->setAutoFillBackground(true);
  grid_ = Grid(this);
  grid_->horizontalHeader()->hide();
  grid_->setColumnCount(2);
  auto* ok = Named(new QPushButton("Ok", this), "OkCommand");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(teamLabel_);
  layout->addWidget(grid_, 1);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);
  resize(380, 420);
}

void BbRosterAnalysisTEAM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const int team = store::Cursor().CurrentTeam;
  // Black on white, used when no valid team is current; a valid team replaces both.
  std::int32_t fore = 0;
  std::int32_t back = 0xFFFFFF;
  if (store::IsTeamNumber(team)) {
    const store::TeamRecord& club = store::Teams(team);
    teamLabel_->setText(platform::ToQString(std::string(platform::Trimmed(club.City.Str().substr(0, 15)))));
    fore = club.HomeForeColor;
    back = club.HomeBackColor;
  }
  teamLabel_->setStyleSheet(QString("QLabel { color: %1; background-color: %2; }").arg(Colour(fore), Colour(back)));
  const std::vector<std::array<std::string, 2>> rows = TallyTeamRosterAnalysis();
  // The items of the last showing are dropped before the new row count is set. The two columns
  // stay, since clearContents leaves the table's dimensions alone.
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(rows.size()));
  // The fixed column in the second colour on the first; the empty area in the second.
  grid_->setStyleSheet(QString("QTableWidget { background-color: %1; }").arg(Colour(back)));
  // Each tallied row is a pair of texts, name first and value second. Only the name cell takes the
  // team's colours; the value stays black on white.
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    auto* name = new QTableWidgetItem(platform::ToQString(rows[static_cast<std::size_t>(r)][0]));
    name->setForeground(platform::ToQColor(back));
    name->setBackground(platform::ToQColor(fore));
    auto* value = new QTableWidgetItem(platform::ToQString(rows[static_cast<std::size_t>(r)][1]));
    value->setBackground(Qt::white);
    value->setForeground(Qt::black);
    grid_->setItem(r, 0, name);
    grid_->setItem(r, 1, value);
  }
  FitColumns();
}

void BbRosterAnalysisTEAM::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitColumns();
}

void BbRosterAnalysisTEAM::FitColumns() {
  const int width = grid_->viewport()->width();
  // The shares add up to 95 percent, leaving a strip free at the right: of 400 pixels, 120 go to
  // the names, 260 to the values and 20 stay empty.
  grid_->setColumnWidth(0, static_cast<int>(0.3 * width));
  grid_->setColumnWidth(1, static_cast<int>(0.65 * width));
}

// The tally loads teams through the callback it is given, which can take a while, hence the wait
// cursor. It comes before RunModal because showing the window builds the grid at once, and it is
// repeated at each opening.
void OpenBbRosterAnalysis() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TallyLeagueRosterProfiles([](int team, int side) { loading::LoadTeam(team, side); });
  QApplication::restoreOverrideCursor();
  static QPointer<BbRosterAnalysis> loaded;
  if (loaded == nullptr) loaded = new BbRosterAnalysis(QApplication::activeWindow());
  platform::RunModal(loaded);
}

void OpenBbRosterAnalysisTEAM() {
  // Emptied before the window is shown, because its showEvent runs the team's tally straight away.
  ClearRosterProfiles();
  static QPointer<BbRosterAnalysisTEAM> loaded;
  if (loaded == nullptr) loaded = new BbRosterAnalysisTEAM(QApplication::activeWindow());
  platform::RunModal(loaded);
}

}  // namespace zephra::reports
