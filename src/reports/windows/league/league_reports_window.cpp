/*
 * Shows the league's teams in a comparison grid and redraws it whenever the user changes one of
 * the five lists. Refresh copies the lists into the shared `LeagueReports()` state, has
 * DISPLAYgrid work on that state, and then ShowGrid draws the state's `Grid` and FitColumns sets
 * the widths. A click on a column heading takes a shorter path: SortCompareGrid, then ShowGrid.
 * The window keeps no figures of its own, so the state must be up to date before ShowGrid runs.
 * The footer is a separate one-row table that has to match the grid in hidden columns, widths and
 * horizontal scroll.
 */
#include "reports/windows/league/league_reports_window.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "loading/team_load.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "reports/league/team_compare.h"
#include "reports/windows/saving/csv_window.h"
#include "reports/windows/openers.h"
#include "store/setup/background_picture.h"
#include "store/setup/setup_file.h"

namespace zephra::reports {

namespace {

// The proportion LeagueReportsStartSize scales by, and the size it falls back to.
constexpr int kDesignWidth = 1000;
constexpr int kDesignHeight = 680;
// Fixed cells: dark red (colour 128) with white text.
constexpr char kHeadingStyle[] = "QHeaderView::section { background-color: rgb(128, 0, 0); color: white; }";

// Hands the widget back with its own type, so it can be created, named and stored in one
// expression.
template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// The order of `items` matters: Refresh stores an entry's position in the state, not its text.
QComboBox* List(QWidget* parent, const char* name, std::initializer_list<const char*> items) {
  auto* list = Named(new QComboBox(parent), name);
  for (const char* item : items) list->addItem(item);
  return list;
}

}  // namespace

// Without a primary screen an empty QSize is passed on, which yields the design size.
BBLEAGUEreports::BBLEAGUEreports(QWidget* parent) : QDialog(parent) {
  setObjectName("BBLEAGUEreports");
  setWindowTitle("Zephra Baseball League Reports");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  BuildControls();
  const QScreen* screen = QGuiApplication::primaryScreen();
  resize(LeagueReportsStartSize(screen != nullptr ? screen->availableSize() : QSize()));
}

// With 1920 x 1040 available the height is 977 and the width 977 * 1000 / 680 = 1436, which fits.
// With 1200 x 1920 the height would be 1804 and the width 2652, wider than the screen, so the
// result is 1000 x 680.
QSize LeagueReportsStartSize(QSize screen) {
  const int height = static_cast<int>(0.94 * screen.height());
  const QSize scaled(height * kDesignWidth / kDesignHeight, height);
  if (screen.isEmpty() || scaled.width() > screen.width()) return {kDesignWidth, kDesignHeight};
  return scaled;
}

void BBLEAGUEreports::BuildControls() {
  auto* frame = Named(new QGroupBox("League Report", this), "Frame1");
  auto* choices = new QGridLayout;
  reportList_ = List(frame, "ReportList", {kCompareKindTexts[0], kCompareKindTexts[1], kCompareKindTexts[2], kCompareKindTexts[3]});
  zlist_ = List(frame, "Zlist", {kCompareStatTexts[0], kCompareStatTexts[1]});
  seasonList_ = List(frame, "RegularPlayoffList", {kCompareSeasonTexts[0], kCompareSeasonTexts[1]});
  leagueList_ = Named(new QComboBox(frame), "LeagueList");
  totalsList_ = List(frame, "LeagueTotalsList", {kCompareTotalsTexts[0], kCompareTotalsTexts[1]});
  const std::pair<const char*, QComboBox*> lists[] = {{"Report", reportList_},
                                                      {"Statistics", zlist_},
                                                      {"Regular Season\\Playoffs", seasonList_},
                                                      {"Teams", leagueList_},
                                                      {"League Totals", totalsList_}};
  // Runs on from the lists into the buttons: the lists take columns 0 to 4 and the buttons columns
  // 5 to 8, in the same row as the lists and below the captions.
  int column = 0;
  for (const auto& [caption, list] : lists) {
    choices->addWidget(new QLabel(caption, frame), 0, column);
    choices->addWidget(list, 1, column++);
  }
  auto* refresh = Named(new QPushButton("Refresh", frame), "Command3");
  auto* print = Named(new QPushButton("View/Print", frame), "Command2");
  auto* csv = Named(new QPushButton("CSV", frame), "CsvCommand");
  csv->setToolTip(" Export To CSV File ");
  auto* exit = Named(new QPushButton("E&xit", frame), "Command1");
  for (QPushButton* button : {refresh, print, csv, exit}) choices->addWidget(button, 1, column++);

  grid_ = Named(new QTableWidget(frame), "Grid");
  footer_ = Named(new QTableWidget(frame), "FooterGrid");
  for (QTableWidget* table : {grid_, footer_}) {
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->setStyleSheet(kHeadingStyle);
  }
  // Has to follow the creation of `grid_`, which eventFilter reads.
  grid_->viewport()->installEventFilter(this);
  footer_->horizontalHeader()->hide();
  // Replaces the heading style set in the loop above, as a widget holds one style sheet; the
  // footer's headings are hidden, so its cells carry the colours instead.
  footer_->setStyleSheet("QTableWidget { background-color: rgb(128, 0, 0); color: white; }");
  // A hidden scroll bar still scrolls its table when its value is set, which is how the grid moves
  // the footer.
  footer_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  footer_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  footer_->setFixedHeight(footer_->fontMetrics().height() + 10);

  auto* inner = new QVBoxLayout(frame);
  inner->addLayout(choices);
  inner->addWidget(grid_, 1);
  inner->addSpacing(5);
  inner->addWidget(footer_);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(frame);

  // `activated` comes only from the user's choice, not from setCurrentIndex, so setting the lists
  // in code starts no refresh.
  for (QComboBox* list : {reportList_, zlist_, seasonList_, leagueList_, totalsList_}) {
    connect(list, &QComboBox::activated, this, [this] { Refresh(); });
  }
  connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(print, &QPushButton::clicked, this, [] { ViewPrintTeamCompare(); });
  connect(csv, &QPushButton::clicked, this, [] { ShowBBCsv(TeamCompareCsv()); });
  connect(exit, &QPushButton::clicked, this, [this] { Exit(); });
  // The sort works on the shared grid, not on the table's items, so the table has to be drawn
  // again afterwards.
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    SortCompareGrid(column);
    ShowGrid();
  });
  // The footer follows the grid's columns as the grid scrolls.
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_->horizontalScrollBar(), &QScrollBar::setValue);
}

// Runs at each opening, because the window object is kept between them. The team entries are built
// anew before the stored choices are set, since an index can be selected only once its entry
// exists.
void BBLEAGUEreports::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Makes Refresh return at once, so half-set lists cannot overwrite the stored choices. It must
  // be false again before the Refresh below, which would otherwise draw nothing.
  filling_ = true;
  leagueList_->clear();
  for (const std::string& entry : LeagueListEntries()) leagueList_->addItem(platform::ToQString(entry));
  const LeagueReportsState& state = LeagueReports();
  reportList_->setCurrentIndex(state.ReportIndex);
  zlist_->setCurrentIndex(state.StatsIndex);
  seasonList_->setCurrentIndex(state.SeasonIndex);
  leagueList_->setCurrentIndex(state.TeamsIndex);
  totalsList_->setCurrentIndex(state.TotalsIndex);
  filling_ = false;
  Refresh();
}

void BBLEAGUEreports::Refresh() {
  if (filling_) return;
  LeagueReportsState& state = LeagueReports();
  state.ReportIndex = reportList_->currentIndex();
  state.StatsIndex = zlist_->currentIndex();
  state.SeasonIndex = seasonList_->currentIndex();
  // The index is -1 when the list is empty or the stored choice lay past its end; the state then
  // gets 0.
  state.TeamsIndex = std::max(leagueList_->currentIndex(), 0);
  state.TotalsIndex = totalsList_->currentIndex();
  // Override cursors stack, so this one needs exactly one matching restore.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  DISPLAYgrid([](int team, int side) { loading::LoadTeam(team, side); });
  QApplication::restoreOverrideCursor();
  // "Batting+" switches the statistics to the replay season.
  zlist_->setCurrentIndex(state.StatsIndex);
  ShowGrid();
}

// Row 0 of the shared grid holds the headings, so its row r becomes table row r - 1: 31 grid rows
// give 30 table rows. The tables own the items given to them, and `clear` deletes those of the
// previous drawing.
void BBLEAGUEreports::ShowGrid() {
  const TeamGrid& rows = LeagueReports().Grid;
  const int cols = rows.Cols();
  grid_->clear();
  footer_->clear();
  grid_->setColumnCount(cols);
  footer_->setColumnCount(cols);
  // A grid without rows gives 0 here, not -1.
  grid_->setRowCount(rows.Rows() > 0 ? rows.Rows() - 1 : 0);
  footer_->setRowCount(1);
  for (int c = 0; c < cols; ++c) {
    grid_->setHorizontalHeaderItem(c, new QTableWidgetItem(platform::ToQString(rows.Cell(0, c))));
    // A design width of 0 marks a column as hidden. The flag is set for shown columns too, so one
    // hidden by the previous report comes back.
    const bool hidden = rows.Widths[static_cast<std::size_t>(c)] == 0;
    grid_->setColumnHidden(c, hidden);
    footer_->setColumnHidden(c, hidden);
    const Qt::Alignment align = c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter;
    for (int r = 1; r < rows.Rows(); ++r) {
      auto* item = new QTableWidgetItem(platform::ToQString(rows.Cell(r, c)));
      item->setTextAlignment(align);
      grid_->setItem(r - 1, c, item);
    }
    // The footer may have fewer entries than the grid has columns; with 3 entries and 5 columns,
    // columns 3 and 4 get blank cells.
    const std::string cell = c < static_cast<int>(rows.Footer.size()) ? rows.Footer[static_cast<std::size_t>(c)] : "";
    auto* item = new QTableWidgetItem(platform::ToQString(cell));
    item->setTextAlignment(align);
    footer_->setItem(0, c, item);
  }
  FitColumns();
}

// Called after each drawing and at each resize of the grid's viewport, so it must cope with a
// table that is not filled yet.
void BBLEAGUEreports::FitColumns() {
  const TeamGrid& rows = LeagueReports().Grid;
  const int cols = std::min(rows.Cols(), grid_->columnCount());
  // ShowGrid sets the headings from left to right, so when the last one exists they all do. The
  // smaller column count covers a resize that arrives while the table still has the previous
  // report's columns.
  if (cols == 0 || grid_->horizontalHeaderItem(cols - 1) == nullptr) return;
  // The names' column is as wide as the longest name shown; the figures
  // share the rest of the grid's width in their design proportions, so
  // the columns end at the grid's right edge.
  const QFontMetrics metrics = grid_->fontMetrics();
  int nameWidth = metrics.horizontalAdvance(grid_->horizontalHeaderItem(0)->text());
  for (int r = 0; r < grid_->rowCount(); ++r) {
    if (const QTableWidgetItem* item = grid_->item(r, 0); item != nullptr) {
      nameWidth = std::max(nameWidth, metrics.horizontalAdvance(item->text()));
    }
  }
  nameWidth += 2 * metrics.averageCharWidth();
  double designRest = 0;
  for (int c = 1; c < cols; ++c) designRest += rows.Widths[static_cast<std::size_t>(c)];
  const int available = grid_->viewport()->width();
  // With 800 pixels available, a name column of 150 and three figures of design width 100, the
  // scale is 650 / 300, about 2.17. Each figure gets 216, which makes 798 in use, and the last
  // column takes the remaining 2. Where headings need more than their share, the total can exceed
  // the viewport and the grid scrolls.
  const double scale = designRest > 0 ? std::max(available - nameWidth, 0) / designRest : 0;
  // 0 stays in place for hidden columns, and the last loop skips them by it.
  std::vector<int> pixels(static_cast<std::size_t>(cols), 0);
  pixels[0] = nameWidth;
  int used = nameWidth;
  int last = 0;
  for (int c = 1; c < cols; ++c) {
    const int width = rows.Widths[static_cast<std::size_t>(c)];
    if (width == 0) continue;
    // No figure narrower than its heading needs.
    const int least = metrics.horizontalAdvance(grid_->horizontalHeaderItem(c)->text().trimmed()) + metrics.averageCharWidth();
    pixels[static_cast<std::size_t>(c)] = std::max(static_cast<int>(width * scale), least);
    used += pixels[static_cast<std::size_t>(c)];
    last = c;
  }
  // What rounding left over goes to the last shown column.
  if (last > 0 && used < available) pixels[static_cast<std::size_t>(last)] += available - used;
  // Both tables get the same pixel widths, which keeps each footer cell under its column.
  for (int c = 0; c < cols; ++c) {
    if (pixels[static_cast<std::size_t>(c)] == 0) continue;
    grid_->setColumnWidth(c, pixels[static_cast<std::size_t>(c)]);
    footer_->setColumnWidth(c, pixels[static_cast<std::size_t>(c)]);
  }
}

// Only watches: the base class's result is returned, so the viewport still handles the resize
// itself.
bool BBLEAGUEreports::eventFilter(QObject* watched, QEvent* event) {
  // The grid's visible width changes with the window and with its
  // vertical scroll bar: the columns follow it.
  if (watched == grid_->viewport() && event->type() == QEvent::Resize) FitColumns();
  return QDialog::eventFilter(watched, event);
}

void BBLEAGUEreports::Exit() {
  store::SaveSetupFile();
  hide();
}

void OpenBBLEAGUEreports() {
  // Exit hides the window; it keeps its choices for the next opening.
  static QPointer<BBLEAGUEreports> loaded;
  // The QPointer turns null if the window is destroyed along with its parent, and the next opening
  // then builds a new one.
  if (loaded == nullptr) loaded = new BBLEAGUEreports(QApplication::activeWindow());
  platform::RunModal(loaded);
}

}  // namespace zephra::reports
