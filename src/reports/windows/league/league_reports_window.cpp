#include "reports/windows/league/league_reports_window.h"

#include <QApplication>
#include <QComboBox>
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

#include "loading/team_load.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "reports/league/team_compare.h"
#include "reports/windows/csv_window.h"
#include "reports/windows/openers.h"
#include "store/setup/background_picture.h"
#include "store/setup/setup_file.h"

namespace zephra::reports {

namespace {

constexpr int kDesignWidth = 1000;
constexpr int kDesignHeight = 680;
// Fixed cells: dark red (colour 128) with white text.
constexpr char kHeadingStyle[] = "QHeaderView::section { background-color: rgb(128, 0, 0); color: white; }";

template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QComboBox* List(QWidget* parent, const char* name, std::initializer_list<const char*> items) {
  auto* list = Named(new QComboBox(parent), name);
  for (const char* item : items) list->addItem(item);
  return list;
}

}  // namespace

BBLEAGUEreports::BBLEAGUEreports(QWidget* parent) : QDialog(parent) {
  setObjectName("BBLEAGUEreports");
  setWindowTitle("Zephra Baseball League Reports");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  BuildControls();
  // 0.94 of the screen's height in the design's proportion, or the design
  // size when that would not fit.
  QSize size(kDesignWidth, kDesignHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
    const QRect available = screen->availableGeometry();
    const int height = static_cast<int>(0.94 * available.height());
    const QSize scaled(height * kDesignWidth / kDesignHeight, height);
    if (scaled.width() <= available.width() && scaled.width() >= kDesignWidth) size = scaled;
  }
  resize(size);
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
    table->verticalHeader()->hide();
    table->setStyleSheet(kHeadingStyle);
  }
  footer_->horizontalHeader()->hide();
  footer_->setStyleSheet("QTableWidget { background-color: rgb(128, 0, 0); color: white; }");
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

  for (QComboBox* list : {reportList_, zlist_, seasonList_, leagueList_, totalsList_}) {
    connect(list, &QComboBox::activated, this, [this] { Refresh(); });
  }
  connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(print, &QPushButton::clicked, this, [] { ViewPrintTeamCompare(); });
  connect(csv, &QPushButton::clicked, this, [] { ShowBBCsv(TeamCompareCsv()); });
  connect(exit, &QPushButton::clicked, this, [this] { Exit(); });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    SortCompareGrid(column);
    ShowGrid();
  });
  // The footer follows the grid's columns as the grid scrolls.
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_->horizontalScrollBar(), &QScrollBar::setValue);
}

void BBLEAGUEreports::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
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
  state.TeamsIndex = std::max(leagueList_->currentIndex(), 0);
  state.TotalsIndex = totalsList_->currentIndex();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  DISPLAYgrid([] { loading::LoadTeam(); });
  QApplication::restoreOverrideCursor();
  // "Batting+" switches the statistics to the replay season.
  zlist_->setCurrentIndex(state.StatsIndex);
  ShowGrid();
}

void BBLEAGUEreports::ShowGrid() {
  const TeamGrid& rows = LeagueReports().Grid;
  const int cols = rows.Cols();
  grid_->clear();
  footer_->clear();
  grid_->setColumnCount(cols);
  footer_->setColumnCount(cols);
  grid_->setRowCount(rows.Rows() > 0 ? rows.Rows() - 1 : 0);
  footer_->setRowCount(1);
  const double scale = static_cast<double>(std::max(grid_->viewport()->width(), 400)) / (kCompareGridWidth * 1.05);
  for (int c = 0; c < cols; ++c) {
    grid_->setHorizontalHeaderItem(c, new QTableWidgetItem(platform::ToQString(rows.Cell(0, c))));
    const int width = rows.Widths[static_cast<std::size_t>(c)];
    grid_->setColumnHidden(c, width == 0);
    footer_->setColumnHidden(c, width == 0);
    const int pixels = std::max(static_cast<int>(width * scale + 0.5), 30);
    grid_->setColumnWidth(c, pixels);
    footer_->setColumnWidth(c, pixels);
    const Qt::Alignment align = c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter;
    for (int r = 1; r < rows.Rows(); ++r) {
      auto* item = new QTableWidgetItem(platform::ToQString(rows.Cell(r, c)));
      item->setTextAlignment(align);
      grid_->setItem(r - 1, c, item);
    }
    const std::string cell = c < static_cast<int>(rows.Footer.size()) ? rows.Footer[static_cast<std::size_t>(c)] : "";
    auto* item = new QTableWidgetItem(platform::ToQString(cell));
    item->setTextAlignment(align);
    footer_->setItem(0, c, item);
  }
}

void BBLEAGUEreports::Exit() {
  store::SaveSetupFile();
  hide();
}

void OpenBBLEAGUEreports() {
  // Exit hides the window; it keeps its choices for the next opening.
  static QPointer<BBLEAGUEreports> loaded;
  if (loaded == nullptr) loaded = new BBLEAGUEreports(QApplication::activeWindow());
  platform::RunModal(loaded);
}

}  // namespace zephra::reports
