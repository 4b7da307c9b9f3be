/*
 * Draws a second game window from a page or report that other code builds, and passes clicks in it
 * back to the game's substitution functions. The constructor makes the controls, connects them and
 * hands their design rectangles to a scaling canvas. Display then looks at the tab strip: the
 * first tab rebuilds the stored page and applies it to the controls, while the other tabs fill one
 * covering grid with text lines. The stored page also serves resizing and the mouse handlers,
 * which use it to turn a grid row into a player slot. A single static pointer tracks the window,
 * and the game screen reaches it through the callbacks installed at the end.
 */
#include "gamescreen/windows/second_monitor_window.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "game/state.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/second_monitor/dual_reports.h"
#include "gamescreen/second_monitor/dual_substitutions.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/controls/qt_fixed_font.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "store/setup/background_picture.h"

namespace zephra::gamescreen {

namespace {

// The design area in twips, the unit of the rectangles below. The tab strip starts at 9900 and is
// 495 high, so it ends exactly at the design height of 10395.
constexpr int kDualWidth = 14280;
constexpr int kDualHeight = 10395;
constexpr double kGridPoints = 7;

// Every control's design rectangle; the tab strip sits below the page so it
// stays reachable while a report covers the page.
constexpr platform::DesignRect kRects[] = {
    {"DualTab", 0, 9900, 14280, 495},
    {"TeamShape(1)", 0, 0, 4380, 9825},
    {"TeamShape(2)", 9675, 45, 4380, 9825},
    {"LineupLabel(1)", 90, 135, 4200, 330},
    {"LineupLabel(2)", 9765, 135, 4200, 330},
    {"LineupGrid(1)", 90, 540, 4200, 2850},
    {"LineupGrid(2)", 9765, 540, 4200, 2850},
    {"LineupBenchGrid(1)", 90, 3465, 4200, 2850},
    {"LineupBenchGrid(2)", 9765, 3465, 4200, 2850},
    {"LineupBullpenGrid(1)", 90, 6390, 4200, 3345},
    {"LineupBullpenGrid(2)", 9765, 6390, 4200, 3345},
    {"ScorePicture", 4500, 45, 5100, 1140},
    {"ScoreGrid", 1, 0, 5098, 825},
    {"InningOutCountLabel", 1, 826, 5092, 300},
    {"TeamCircle(1)", 4545, 1665, 1050, 1050},
    {"TeamCircle(2)", 4500, 5535, 1050, 1050},
    {"TeamAbbrevLabel(1)", 4590, 1980, 915, 420},
    {"TeamAbbrevLabel(2)", 4545, 5850, 915, 420},
    {"PlayerImage(1)", 4500, 1260, 1335, 1995},
    {"PlayerImage(2)", 4455, 5085, 1335, 1995},
    {"Picture1(1)", 4455, 3330, 5145, 1680},
    {"Picture1(2)", 4455, 7200, 5145, 1680},
    {"PlayerFrameShape(1)", 0, 0, 5145, 1680},
    {"PlayerFrameShape(2)", 0, 0, 5145, 1680},
    {"PlayerFrame(1)", 0, 0, 5145, 330},
    {"PlayerFrame(2)", 0, 0, 5145, 330},
    {"Grid(1)", 10, 340, 5125, 1030},
    {"Grid(2)", 10, 340, 5125, 1030},
    {"RatingLabel(1)", 0, 1370, 5145, 310},
    {"RatingLabel(2)", 0, 1370, 5145, 310},
    {"DisplayGrid", 20, 20, 14240, 9860},
};

// Returns a reference to the pointer, not a copy, so the constructor and destructor can set and
// clear it through this function.
BBDualMonitor*& Loaded() {
  static BBDualMonitor* window = nullptr;
  return window;
}

// The rectangle table spells indexed controls as "TeamShape(1)", so a control renamed here needs
// its entry there renamed too.
QString Name(const char* name, int index) { return platform::ControlName(name, index); }

QString ColorStyle(std::int32_t fore, std::int32_t back) {
  return "color: " + platform::ToQColor(fore).name() + "; background-color: " + platform::ToQColor(back).name() + ";";
}

// Makes a read-only grid without Qt's headers; ApplyGrid colours the first row and column to serve
// as headings instead. Rows and columns are sized in code to fit small cells, hence the zero
// padding, the minimum section size of 1 and no eliding, which clips long text rather than ending
// it in dots.
QTableWidget* NewGrid(QWidget* parent, const QString& name, const char* tip = nullptr) {
  auto* table = new QTableWidget(parent);
  table->setObjectName(name);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setFont(platform::FixedPitchFont(kGridPoints));
  table->setWordWrap(false);
  table->setTextElideMode(Qt::ElideNone);
  table->setStyleSheet("QTableWidget::item { padding: 0px; }");
  table->verticalHeader()->setMinimumSectionSize(1);
  table->horizontalHeader()->setMinimumSectionSize(1);
  if (tip != nullptr) table->setToolTip(tip);
  return table;
}

QLabel* NewLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

// The order matters: ConnectGrids needs the controls that BuildControls makes, and the canvas
// comes after them because it places them. Until then canvas_ is null, which resizeEvent checks
// for.
BBDualMonitor::BBDualMonitor(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("BBDualMonitor");
  setWindowTitle("Zephra Baseball Screen 2");
  BuildControls();
  ConnectGrids();
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  resize(kDualWidth / platform::kTwipsPerPixel, kDualHeight / platform::kTwipsPerPixel);
  canvas_ = new platform::ScaledCanvas(this, kDualWidth, kDualHeight, kRects);
  Loaded() = this;
}

// Clears the pointer only if it still refers to this window, so destroying one instance can't
// unregister another. The next Load after that makes a new window.
BBDualMonitor::~BBDualMonitor() {
  if (Loaded() == this) Loaded() = nullptr;
}

BBDualMonitor& BBDualMonitor::Load() {
  // The result of new isn't kept because the constructor registers itself. As a child of the game
  // window, this window is deleted along with it.
  if (Loaded() == nullptr) new BBDualMonitor(BBPLAYGAME::Instance());
  return *Loaded();
}

BBDualMonitor* BBDualMonitor::Instance() { return Loaded(); }

void BBDualMonitor::BuildControls() {
  // Qt stacks later siblings above earlier ones, so both team panels are made in a loop of their
  // own, before the controls that lie on them.
  for (int side = 1; side <= 2; ++side) {
    teamShape_[side] = new QWidget(this);
    teamShape_[side]->setObjectName(Name("TeamShape", side));
    teamShape_[side]->setAttribute(Qt::WA_StyledBackground);
  }
  for (int side = 1; side <= 2; ++side) {
    title_[side] = NewLabel(this, Name("LineupLabel", side));
    title_[side]->setAlignment(Qt::AlignCenter);
    lineup_[side] = NewGrid(this, Name("LineupGrid", side));
    lineup_[side]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bench_[side] = NewGrid(this, Name("LineupBenchGrid", side), "Double-click to view, right-click to pinch hit");
    bullpen_[side] = NewGrid(this, Name("LineupBullpenGrid", side), "Double-click to view, right-click to pitch");
    circle_[side] = NewLabel(this, Name("TeamCircle", side));
    abbreviation_[side] = NewLabel(this, Name("TeamAbbrevLabel", side));
    abbreviation_[side]->setAlignment(Qt::AlignCenter);
    abbreviation_[side]->setText("ABR");
    photo_[side] = NewLabel(this, Name("PlayerImage", side));
    // The picture is stretched to the label's size, so the label's proportions decide how the
    // photo looks; showEvent sets them.
    photo_[side]->setScaledContents(true);
    photo_[side]->hide();
    // The box is the parent of its frame, grid and rating, so hiding it hides them all, and their
    // design rectangles count from its corner, not the window's.
    box_[side] = new QWidget(this);
    box_[side]->setObjectName(Name("Picture1", side));
    auto* shape = new QWidget(box_[side]);
    shape->setObjectName(Name("PlayerFrameShape", side));
    shape->setAttribute(Qt::WA_StyledBackground);
    shape->setStyleSheet("border: 1px solid black; background-color: white;");
    playerFrame_[side] = NewLabel(box_[side], Name("PlayerFrame", side));
    boxGrid_[side] = NewGrid(box_[side], Name("Grid", side));
    boxGrid_[side]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rating_[side] = NewLabel(box_[side], Name("RatingLabel", side));
  }
  auto* score = new QWidget(this);
  score->setObjectName("ScorePicture");
  scoreGrid_ = NewGrid(score, "ScoreGrid");
  scoreGrid_->setFont(platform::FixedPitchFont(11));
  scoreGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  countLabel_ = NewLabel(score, "InningOutCountLabel");
  countLabel_->setFont(platform::FixedPitchFont(kGridPoints));
  displayGrid_ = NewGrid(this, "DisplayGrid");
  displayGrid_->setColumnCount(1);
  displayGrid_->setStyleSheet("QTableWidget { background-color: rgb(255, 224, 192); }");
  displayGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  displayGrid_->hide();
  tab_ = new QTabBar(this);
  tab_->setObjectName("DualTab");
  // Tabs are added in number order, so a tab's index is also its DualTab value, which ShowReport
  // relies on when it casts the index.
  for (int tab = 0; tab < kDualTabs; ++tab) tab_->addTab(DualTabCaption(tab));
}

void BBDualMonitor::ConnectGrids() {
  // A QTabBar selects its first tab as soon as that is added and signals the change. Connecting
  // only after BuildControls keeps Display from running on a half-built window.
  connect(tab_, &QTabBar::currentChanged, this, [this] {
    Display();
    game::Game().GameInProgress = true;
  });
  for (int side = 1; side <= 2; ++side) {
    // The lineup passes on the clicked row itself, while the bench and bullpen first translate the
    // row into a slot through the page.
    connect(lineup_[side], &QTableWidget::cellClicked, this, [side](int row, int) { DualLineupClick(side, row); });
    connect(bench_[side], &QTableWidget::cellDoubleClicked, this, [this, side](int row, int) {
      // There is no page until the game page has first been drawn, and a grid may have more rows
      // than slots, so both are checked before indexing.
      if (page_ && row >= 0 && row < static_cast<int>(page_->Sides[side].Bench.Slots.size())) {
        DualBenchDoubleClick(side, page_->Sides[side].Bench.Slots[row]);
      }
    });
    connect(bullpen_[side], &QTableWidget::cellDoubleClicked, this, [this, side](int row, int) {
      if (page_ && row >= 0 && row < static_cast<int>(page_->Sides[side].Bullpen.Slots.size())) {
        DualBullpenDoubleClick(side, page_->Sides[side].Bullpen.Slots[row]);
      }
    });
    // Mouse presses in a Qt item view arrive at its viewport, not at the table, so the filter has
    // to sit there.
    bench_[side]->viewport()->installEventFilter(this);
    bullpen_[side]->viewport()->installEventFilter(this);
  }
}

// Turns a press of any button but the left on a bench or bullpen row into a pinch hit or pitching
// change. Left presses go through untouched, so selection and double-clicks keep working.
bool BBDualMonitor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(watched, event);
  const auto* press = static_cast<QMouseEvent*>(event);
  if (press->button() == Qt::LeftButton) return QWidget::eventFilter(watched, event);
  for (int side = 1; side <= 2; ++side) {
    const bool isBench = watched == bench_[side]->viewport();
    if (!isBench && watched != bullpen_[side]->viewport()) continue;
    QTableWidget* table = isBench ? bench_[side] : bullpen_[side];
    // The event's position is already relative to the viewport, which is what rowAt expects; it
    // gives -1 below the last row.
    const int row = table->rowAt(press->position().toPoint().y());
    if (row >= 0) table->selectRow(row);
    // Row 0 is the heading and -1 is empty space, so neither starts a substitution. Returning true
    // still consumes the press.
    if (row < 1 || !page_) return true;
    const DualGrid& grid = isBench ? page_->Sides[side].Bench : page_->Sides[side].Bullpen;
    // A row past the end of the slots yields slot 0: with five slots, row 4 gives the last one and
    // row 7 gives 0.
    const int slot = row < static_cast<int>(grid.Slots.size()) ? grid.Slots[row] : 0;
    if (isBench) {
      DualPinchHit(side, slot);
    } else {
      DualPitchingChange(side, slot);
    }
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void BBDualMonitor::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Arrange must come first, because ApplyPage works out column widths, row heights and the
  // circle's radius from the controls' new sizes.
  if (canvas_ != nullptr) canvas_->Arrange();
  if (page_) ApplyPage();
}

void BBDualMonitor::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  for (int side = 1; side <= 2; ++side) {
    // Narrows the photo to two thirds of its height: a label 133 pixels high becomes 88 wide, as
    // the fraction is cut off.
    photo_[side]->resize(static_cast<int>(0.6666 * photo_[side]->height()), photo_[side]->height());
  }
}

void BBDualMonitor::Display() {
  const bool report = tab_->currentIndex() != 0;
  displayGrid_->setVisible(report);
  if (report) {
    // SetPhoto raises each photo it shows to the top of the stack, so the grid has to be raised
    // again whenever a report is drawn.
    displayGrid_->raise();
    tab_->raise();
    ShowReport();
  } else {
    ShowGamePage();
  }
}

void BBDualMonitor::ShowGamePage() {
  // In any view other than "N" the stored page and the controls stay as they were last drawn.
  if (game::Game().ZoomTarget.View() != "N") return;
  page_ = BuildDualGamePage();
  ApplyPage();
}

void BBDualMonitor::ShowReport() {
  const std::vector<std::string> lines = DualReportLines(static_cast<DualTab>(tab_->currentIndex()));
  displayGrid_->clearContents();
  displayGrid_->setRowCount(static_cast<int>(lines.size()));
  displayGrid_->setColumnWidth(0, std::max(1, displayGrid_->viewport()->width()));
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    displayGrid_->setItem(i, 0, new QTableWidgetItem(platform::ToQString(lines[i])));
  }
}

// Fills a table from a page grid whose widths are fractions of the viewport. The number of columns
// comes from the widths: extra cells in a row are dropped, and a short row leaves its remaining
// cells empty. The table owns its items, so clearing it first frees the old ones.
void BBDualMonitor::ApplyGrid(QTableWidget* table, const DualGrid& grid) {
  const int rows = static_cast<int>(grid.Cells.size());
  const int columns = static_cast<int>(grid.Widths.size());
  table->clearContents();
  table->setRowCount(rows);
  table->setColumnCount(columns);
  const int width = table->viewport()->width();
  for (int column = 0; column < columns; ++column) {
    // With a viewport of 280 pixels, a width of 0.25 gives 70. A width of 0, or one that rounds to
    // 0 such as 0.001, hides the column.
    const int pixels = static_cast<int>(std::lround(grid.Widths[column] * width));
    table->setColumnHidden(column, pixels == 0);
    if (pixels > 0) table->setColumnWidth(column, pixels);
  }
  const QColor fixedFore = platform::ToQColor(grid.FixedFore);
  const QColor fixedBack = platform::ToQColor(grid.FixedBack);
  for (int row = 0; row < rows; ++row) {
    const std::vector<std::string>& cells = grid.Cells[row];
    for (int column = 0; column < columns && column < static_cast<int>(cells.size()); ++column) {
      auto* item = new QTableWidgetItem(platform::ToQString(cells[column]));
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      if (row == 0 || column == 0) {
        item->setForeground(fixedFore);
        item->setBackground(fixedBack);
      }
      table->setItem(row, column, item);
    }
  }
}

// Needs a stored page, since it reads page_ unchecked. ShowGamePage fills it just before calling
// ApplyPage, and resizeEvent tests for it.
void BBDualMonitor::ApplySide(int side) {
  const DualSide& s = page_->Sides[side];
  teamShape_[side]->setStyleSheet("border: 2px solid " + platform::ToQColor(s.ShapeBorder).name() +
                                  "; background-color: " + platform::ToQColor(s.TitleBack).name() + ";");
  title_[side]->setText(platform::ToQString(s.Title));
  title_[side]->setStyleSheet(ColorStyle(s.TitleFore, s.TitleBack));
  ApplyGrid(lineup_[side], s.Lineup);
  // A lineup row takes an eleventh of the viewport, so 190 pixels give rows of 17. The bench and
  // bullpen share this height so that the three lists match, and they can scroll when they hold
  // more rows than fit.
  const int rowHeight = std::max(1, lineup_[side]->viewport()->height() / 11);
  for (int row = 0; row < lineup_[side]->rowCount(); ++row) lineup_[side]->setRowHeight(row, rowHeight);
  ApplyGrid(bench_[side], s.Bench);
  ApplyGrid(bullpen_[side], s.Bullpen);
  for (QTableWidget* list : {bench_[side], bullpen_[side]}) {
    for (int row = 0; row < list->rowCount(); ++row) list->setRowHeight(row, rowHeight);
  }
  abbreviation_[side]->setText(platform::ToQString(s.Abbreviation));
  abbreviation_[side]->setStyleSheet("color: " + platform::ToQColor(s.TitleFore).name() + "; background: transparent;");
  // A radius beyond half the shorter side draws a square.
  const int radius = std::min(circle_[side]->width(), circle_[side]->height()) / 2 - 1;
  circle_[side]->setStyleSheet("border: 2px solid " + platform::ToQColor(s.TitleFore).name() +
                               "; background-color: " + platform::ToQColor(s.TitleBack).name() +
                               "; border-radius: " + QString::number(radius) + "px;");
  box_[side]->setVisible(s.Box.Shown);
  playerFrame_[side]->setText(platform::ToQString(s.Box.Title));
  playerFrame_[side]->setToolTip(platform::ToQString(s.Box.Tip));
  playerFrame_[side]->setStyleSheet(ColorStyle(s.Box.Fore, s.Box.Back));
  rating_[side]->setText(platform::ToQString(s.Box.Rating));
  rating_[side]->setStyleSheet(ColorStyle(s.Box.Fore, s.Box.Back));
  ApplyGrid(boxGrid_[side], s.Box.Grid);
  // Counting at least one row avoids dividing by zero when the box's grid is empty.
  const int boxRows = std::max(1, boxGrid_[side]->rowCount());
  for (int row = 0; row < boxRows; ++row) {
    // The rows together use 96 percent of the height, leaving a little spare so that they fit:
    // four rows in 68 pixels are 16 each.
    boxGrid_[side]->setRowHeight(row, static_cast<int>(0.96 * boxGrid_[side]->viewport()->height() / boxRows));
  }
  SetPhoto(side);
}

void BBDualMonitor::SetPhoto(int side) {
  QLabel* label = photo_[side];
  // The old picture goes first, so a player with no photo, or one whose file fails to load,
  // doesn't keep the previous player's.
  label->clear();
  label->hide();
  const std::optional<std::filesystem::path>& file = page_->Sides[side].Photo;
  if (!file) return;
  if (const std::optional<QPixmap> picture = platform::LoadPicture(*file)) {
    label->setPixmap(*picture);
    label->show();
    // The photo's rectangle covers the team circle and abbreviation: for side 1 it spans 4500 to
    // 5835 across, the circle 4545 to 5595. Raising the photo hides them, and without a photo they
    // show in its place.
    label->raise();
  }
}

void BBDualMonitor::ApplyPage() {
  for (int side = 1; side <= 2; ++side) ApplySide(side);
  ApplyGrid(scoreGrid_, page_->LineScore);
  const QString colors = ColorStyle(page_->ScoreFore, page_->ScoreBack);
  scoreGrid_->setStyleSheet(colors);
  // The line score is laid out as three rows, each a third of 96 percent of the height: 55 pixels
  // give rows of 17.
  for (int row = 0; row < 3; ++row) {
    scoreGrid_->setRowHeight(row, static_cast<int>(0.96 * scoreGrid_->viewport()->height() / 3));
  }
  countLabel_->setText(platform::ToQString(page_->CountLine));
  countLabel_->setStyleSheet(colors);
}

// Each callback looks the window up when it is called, so installing them doesn't need a window to
// exist. Only ShowDualMonitor creates one; the others report false or do nothing without it.
void InstallSecondMonitor() {
  ScreenServices& s = ScreenServiceTable();
  s.DualMonitorVisible = [] { return BBDualMonitor::Instance() != nullptr && BBDualMonitor::Instance()->isVisible(); };
  s.ShowDualMonitor = [] {
    BBDualMonitor& window = BBDualMonitor::Load();
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() > 1) {
      // With a second screen the window goes to that screen's top left corner. Otherwise its left
      // edge is set just past the game window's width, so a width of 1000 puts it at 1001.
      window.move(screens[1]->availableGeometry().topLeft());
    } else if (BBPLAYGAME* game = BBPLAYGAME::Instance()) {
      window.move(game->width() + 1, 0);
    }
    // Showing doesn't build a page or report; that happens in Display.
    window.show();
  };
  s.HideDualMonitor = [] {
    if (BBDualMonitor* window = BBDualMonitor::Instance()) window->hide();
  };
  s.BBDualMonitorDisplay = [] {
    if (BBDualMonitor* window = BBDualMonitor::Instance()) window->Display();
  };
}

// The window is hidden, not destroyed, so its selected tab and last page survive. The flag is
// cleared even if no window was ever made.
void HideSecondMonitor() {
  if (BBDualMonitor* window = BBDualMonitor::Instance()) window->hide();
  Screen().DualMonitorShown = false;
}

}  // namespace zephra::gamescreen
