/*
 * Builds and runs the editing table that statistics sheets derive from. Each show calls the
 * derived DisplayRoster, and a grid handed to ShowGrid resets the model and refits the columns. A
 * click or Enter lays the one text box over the current cell, and typing goes straight into the
 * grid, after which the model repaints that cell. The records are written only by the derived
 * SaveStats. Grid, current cell and box must stay in step, so scrolling and resizing place a
 * visible box again.
 */
#include "teams/windows/stat_sheets/sheet_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/qt/qt_text.h"
#include "store/state/cursors.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/grid_column_pixels.h"
#include "teams/windows/stat_sheets/sheet_model.h"

namespace zephra::teams {

namespace {

// The grid's designed height in rows: the window keeps this shape.
constexpr int kDesignRows = 22;

}  // namespace

SheetWindow::SheetWindow(const SheetControls& controls) : QWidget(nullptr, Qt::Dialog) {
  setObjectName(controls.Name);
  setWindowTitle(controls.Caption);
  auto* layout = new QVBoxLayout(this);
  if (controls.ToolsMenu) {
    auto* bar = new QMenuBar(this);
    tools_ = bar->addMenu("&Tools");
    tools_->menuAction()->setObjectName("TOOLS");
    layout->setMenuBar(bar);
  }
  column_ = new QVBoxLayout();
  layout->addLayout(column_);
  if (controls.Label != nullptr) {
    label1_ = new QLabel(controls.Label, this);
    label1_->setObjectName("Label1");
    QFont font = label1_->font();
    font.setBold(true);
    label1_->setFont(font);
    column_->addWidget(label1_);
  }
  view_ = new QTableView(this);
  view_->setObjectName("EDITGrid");
  model_ = new SheetModel(grid_, view_);
  view_->setModel(model_);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  layout->addWidget(view_, 1);
  // The box is a child of the viewport, so the rectangles visualRect gives can be used for it
  // unchanged.
  text1_ = new QLineEdit(view_->viewport());
  text1_->setObjectName("Text1");
  text1_->setFrame(false);
  text1_->hide();
  connect(view_, &QTableView::clicked, this, [this] {
    view_->setFocus();
    PlaceText1();
  });
  // textEdited comes from typing alone, not from setText, so PlaceText1 can fill the box without
  // writing to the grid. The grid gets the text trimmed, while the box keeps it as typed.
  connect(text1_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid()) return;
    grid_.At(current.row() + 1, current.column()) = platform::FromQString(text.trimmed());
    model_->CellChanged(current.row() + 1, current.column());
  });
  connect(text1_, &QLineEdit::returnPressed, this, [this] { Text1Enter(); });
  // Scrolling moves the cells under the box: it follows its cell.
  connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (text1_->isVisible()) PlaceText1();
  });
  connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (text1_->isVisible()) PlaceText1();
  });
  save_ = new QPushButton(controls.SaveCaption, this);
  save_->setObjectName(controls.SaveName);
  save_->setAutoDefault(false);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(save_);
  layout->addLayout(buttons);
}

SheetWindow::~SheetWindow() = default;

CellPosition SheetWindow::NextCell(CellPosition at) const { return NextEntryCell(grid_, at, FirstEntryColumn()); }

void SheetWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The grid comes first because SizeToScreen adds up its column widths. Sizing happens once per
  // window, so a size the user chose lasts while the window is merely hidden.
  DisplayRoster();
  if (!sized_) SizeToScreen();
  sized_ = true;
}

// The close box discards the grid and unloads the window: the next opening
// starts afresh.
void SheetWindow::closeEvent(QCloseEvent* event) {
  // The attribute is set only here, so a window hidden after saving lives on and is used again.
  // Once this one is deleted, the opener's QPointer turns null and the next opening makes a new
  // window.
  setAttribute(Qt::WA_DeleteOnClose);
  QWidget::closeEvent(event);
}

void SheetWindow::ShowGrid(SheetGrid grid) {
  grid_ = std::move(grid);
  // The reset must come before the fitting, which hides and sizes the columns the view takes from
  // the model.
  model_->Reload();
  FitColumns();
}

// The columns keep their designed proportions and widen with the window,
// never narrower than designed.
void SheetWindow::FitColumns() {
  std::vector<int> pixels;
  int designed = 0;
  for (int column = 0; column < grid_.Columns(); ++column) {
    const int twips = grid_.Widths[static_cast<std::size_t>(column)];
    pixels.push_back(twips > 0 ? GridColumnPixels(*view_, twips) : 0);
    designed += pixels.back();
  }
  // With 490 designed pixels in a viewport 1000 wide the factor is 980 / 490 = 2, so a 60-pixel
  // column becomes 120. A viewport narrower than the design gives 1, and the view scrolls. A grid
  // with no visible column also gives 1, which avoids dividing by zero.
  const double factor = designed > 0 ? std::max(1.0, 0.98 * view_->viewport()->width() / designed) : 1.0;
  for (int column = 0; column < grid_.Columns(); ++column) {
    const int width = pixels[static_cast<std::size_t>(column)];
    view_->setColumnHidden(column, width == 0);
    if (width > 0) view_->setColumnWidth(column, static_cast<int>(width * factor));
  }
  if (text1_->isVisible()) PlaceText1();
}

void SheetWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitColumns();
}

void SheetWindow::HideText1() { text1_->hide(); }

void SheetWindow::ClearSpreadsheet(int first, int last, bool beepFirst) {
  if (beepFirst) QApplication::beep();
  if (!platform::Ask("Clear All Stats?", "Clear All Stats", platform::DialogIcon::Critical)) return;
  QApplication::beep();
  if (!platform::Ask("Are you sure..clear all stats?", "Clear All Stats?", platform::DialogIcon::Critical)) return;
  // A box left open would go on showing its cell's old text over the emptied grid.
  HideText1();
  EmptyCells(grid_, first, last);
  model_->Reload();
}

QAction* SheetWindow::ToolsEntry(const char* caption, const char* name) {
  QAction* action = tools_->addAction(caption);
  action->setObjectName(name);
  return action;
}

std::span<const int> SheetWindow::ListedSlots() { return RosterScreen().ListSlotMap; }

int SheetWindow::Side() { return store::Cursor().CurrentSide; }

void SheetWindow::PlaceText1() {
  const QModelIndex current = view_->currentIndex();
  if (!current.isValid()) return;
  // Scrolling comes before visualRect, since it can move the cell the box has to cover.
  view_->scrollTo(current);
  text1_->setGeometry(view_->visualRect(current));
  text1_->setAlignment(current.column() < grid_.TextColumns ? Qt::AlignLeft : Qt::AlignRight);
  text1_->setText(platform::ToQString(grid_.At(current.row() + 1, current.column())).trimmed());
  text1_->show();
  text1_->raise();
  text1_->setFocus();
  text1_->selectAll();
}

void SheetWindow::Text1Enter() {
  const QModelIndex current = view_->currentIndex();
  if (!current.isValid()) return;
  // NextCell works in grid rows: index row 4 goes in as row 5, and an answer of row 6 comes back
  // as index row 5.
  const CellPosition next = NextCell({current.row() + 1, current.column()});
  if (next.Beep) QApplication::beep();
  view_->setCurrentIndex(model_->index(next.Row - 1, next.Column));
  PlaceText1();
}

// Editing windows open as tall as the screen allows in their designed shape;
// a shape the screen cannot hold keeps the designed size.
void SheetWindow::SizeToScreen() {
  int width = 2 * view_->frameWidth() + view_->verticalHeader()->sizeHint().width() + 24;
  for (int twips : grid_.Widths) width += twips > 0 ? GridColumnPixels(*view_, twips) : 0;
  const QSize design(std::max(width, sizeHint().width()),
                     kDesignRows * view_->verticalHeader()->defaultSectionSize() + 120);
  QSize size = design;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize available = screen->availableSize();
    const double factor = available.width() > 2.1 * available.height() ? 0.8 : 0.91;
    const int height = static_cast<int>(available.height() * factor);
    // A design of 800 by 600 on an available 1920 by 1040 gives a height of 946 and a width of 946
    // * 800 / 600 = 1261, which fits. On 1080 by 1920 the width would be 2329, so the design size
    // stays.
    const QSize fitted(height * design.width() / design.height(), height);
    if (fitted.width() <= available.width()) size = fitted;
  }
  resize(size);
}

}  // namespace zephra::teams
