/*
 * Shows saved highlights one at a time and gathers chosen ones into a package that can be viewed
 * as a report. The scroll bar's value is the highlight number, and each move reads that highlight
 * into two headers and a grid. Saving takes the text back out of those widgets, so the screen is
 * the source of what is stored. A flag in the window separates the first save of a visit from
 * later ones, and a new window starts with it unset.
 */
#include "gamescreen/windows/game_over/highlights_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/qt/controls/qt_fixed_font.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "postgame/viewers/highlight_package.h"
#include "reports/report_router.h"
#include "reports/state.h"

namespace zephra::gamescreen {

namespace {

// The grid's one column and its rows as the viewer reads them.
std::vector<std::string> GridRows(const QTableWidget* grid) {
  std::vector<std::string> rows;
  for (int r = 0; r < grid->rowCount(); ++r) {
    const QTableWidgetItem* item = grid->item(r, 0);
    // An empty cell becomes an empty string instead of being skipped, so every later row keeps its
    // position.
    rows.push_back(item != nullptr ? platform::FromQString(item->text()) : std::string());
  }
  return rows;
}

}  // namespace

BBHIGHLIGHT::BBHIGHLIGHT(QWidget* parent) : QDialog(parent) {
  setObjectName("BBHIGHLIGHT");
  setWindowTitle("Baseball Highlights");
  resize(560, 720);
  auto* layout = new QVBoxLayout(this);
  for (int i = 1; i <= 2; ++i) {
    QLabel* header = headers_.Add(i, new QLabel(this));
    header->setFont(platform::FixedPitchFont(10));
    layout->addWidget(header);
  }
  grid_ = new QTableWidget(game::kHighlightLines, 1, this);
  grid_->setObjectName("Grid");
  grid_->setFont(platform::FixedPitchFont(10));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(grid_, 1);
  scroll_ = new QScrollBar(Qt::Horizontal, this);
  scroll_->setObjectName("HScroll1");
  // The bar's value goes straight in as the highlight number, which is why its range starts at 1.
  connect(scroll_, &QScrollBar::valueChanged, this, &BBHIGHLIGHT::DisplayHighlight);
  layout->addWidget(scroll_);

  auto* buttons = new QHBoxLayout;
  // Creates a button and adds it to the row at once, so the order of the calls below is the order
  // on screen.
  const auto button = [&](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    buttons->addWidget(b);
    return b;
  };
  connect(button("Command1", "Save To Highlight Package"), &QPushButton::clicked, this, &BBHIGHLIGHT::SaveToPackage);
  connect(button("ViewPrintDiskCommand", "View Highlight Package"), &QPushButton::clicked, this,
          &BBHIGHLIGHT::ViewPackage);
  connect(button("Command4", "E&xit"), &QPushButton::clicked, this, [this] {
    // Only this button clears the report kind; closing the window by other means leaves it as it
    // was.
    reports::Report().ReportKind.clear();
    hide();
  });
  layout->addLayout(buttons);
}

void BBHIGHLIGHT::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Empties the package only while nothing has been saved from this window, so showing the same
  // window again does not lose a package already begun.
  if (!packageStarted_) postgame::ClearHighlightPackage();
  // The bar begins at 0, and the new minimum would push it to 1 and draw the highlight early. With
  // signals blocked, the single call at the end does the drawing.
  const QSignalBlocker quiet(scroll_);
  scroll_->setRange(1, std::max(1, postgame::HighlightCount()));
  scroll_->setValue(1);
  DisplayHighlight(1);
}

void BBHIGHLIGHT::DisplayHighlight(int n) {
  const postgame::HighlightView h = postgame::ReadHighlight(n);
  headers_(1)->setText(platform::ToQString(h.Header1));
  headers_(2)->setText(platform::ToQString(h.Header2));
  grid_->clearContents();
  // Writes every row of the grid, so Rows must hold at least kHighlightLines entries.
  for (int r = 0; r < game::kHighlightLines; ++r) {
    grid_->setItem(r, 0, new QTableWidgetItem(platform::ToQString(h.Rows[static_cast<std::size_t>(r)])));
  }
}

void BBHIGHLIGHT::SaveToPackage() {
  postgame::HighlightView h;
  h.Header1 = platform::FromQString(headers_(1)->text());
  h.Header2 = platform::FromQString(headers_(2)->text());
  const std::vector<std::string> rows = GridRows(grid_);
  // Copies no more than the smaller of the two sizes; target rows beyond that keep their initial
  // value.
  std::copy_n(rows.begin(), std::min(rows.size(), h.Rows.size()), h.Rows.begin());
  // The flag is false for the first save and true afterwards, so it must be raised after this call
  // and not before.
  postgame::SaveToHighlightPackage(h, packageStarted_);
  packageStarted_ = true;
}

void BBHIGHLIGHT::ViewPackage() {
  if (postgame::HighlightPackageEmpty()) {
    platform::CurrentDialogs().ShowMessage("You Have Not Selected Any Highlights For This Package!",
                                           "No Highlights Selected!");
    return;
  }
  reports::Report().ReportKind = "HIGHLIGHTS";
  reports::StatReportXXX();
}

void OpenBBHIGHLIGHT() {
  // Checked before the window is created, so with no highlights the user gets a message and the
  // existing package is not cleared.
  if (postgame::HighlightCount() < 1) {
    platform::CurrentDialogs().ShowMessage("There are no highlights available!", "There are no highlights available!");
    return;
  }
  // A new object for each visit has packageStarted_ false, and its first showing therefore clears
  // the old package.
  BBHIGHLIGHT window;
  platform::RunModal(&window);
}

}  // namespace zephra::gamescreen
