/*
 * Builds the fielding tab and keeps its "?" mark in step with the card state. BuildFieldingPage
 * places the grids and ties the mark to the hidden range grid through an event filter.
 * ShowFieldingControls later finds the same widgets by object name, hides that grid again and
 * applies the mark's colours, size and gap.
 */
#include "teams/windows/player_card/fielding_page.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "platform/twips.h"
#include "teams/card/card_state.h"
#include "teams/card/fielding/fielding_tab.h"
#include "teams/windows/player_card/card_grid_view.h"
#include "teams/windows/roster_colors.h"

namespace zephra::teams {

namespace {

// Pointing at "?" shows the hidden range grid where real statistics may be
// shown; a click on the label or the grid hides it again.
class HiddenRangeToggle : public QObject {
 public:
  // The label is the parent, so Qt deletes the filter along with it and nobody has to keep the
  // pointer.
  HiddenRangeToggle(QLabel* label, QTableWidget* grid) : QObject(label), label_(label), grid_(grid) {
    label->installEventFilter(this);
    connect(grid, &QTableWidget::cellClicked, grid, [grid] { grid->hide(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != label_) return false;
    // HiddenRangeShown is asked on each move, so the grid also disappears if the answer turns
    // false. After a click, the next move over the label can bring the grid back.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) grid_->setVisible(HiddenRangeShown());
    if (event->type() == QEvent::MouseButtonPress) grid_->hide();
    // False passes the event on, so the label still handles it.
    return false;
  }

 private:
  QLabel* label_;
  QTableWidget* grid_;
};

}  // namespace

void BuildFieldingPage(QWidget* page, QVBoxLayout* column) {
  auto* top = new QHBoxLayout;
  top->setObjectName("RangeGridRow");
  top->setSpacing(0);
  top->addWidget(NewCardGrid(page, "RangeGrid"), 0, Qt::AlignTop);
  // This gap must stay item 1 of the row, right after RangeGrid, because ShowFieldingControls
  // reaches it by that index.
  top->addSpacing(kFieldingMarkActivationGap / platform::kTwipsPerPixel);
  auto* mark = new QLabel("?", page);
  mark->setObjectName("FieldingMouseOverLabel");
  // Without tracking, the label would get MouseMove only while a button is held.
  mark->setMouseTracking(true);
  mark->setAlignment(Qt::AlignCenter);
  top->addWidget(mark, 0, Qt::AlignTop);
  QTableWidget* hidden = NewCardGrid(page, "HiddenRangeGrid");
  hidden->hide();
  top->addSpacing(6);
  top->addWidget(hidden, 0, Qt::AlignTop);
  new HiddenRangeToggle(mark, hidden);
  top->addStretch();
  column->addLayout(top);

  auto* lines = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(NewCardGrid(page, "FieldingGrid"));
  auto* interference = new QLabel(page);
  interference->setObjectName("CatcherInterferenceLabel");
  interference->setAutoFillBackground(true);
  interference->hide();
  left->addWidget(interference);
  left->addStretch();
  lines->addLayout(left);
  auto* right = new QVBoxLayout;
  right->addWidget(NewCardGrid(page, "StealGrid"));
  right->addWidget(NewCardGrid(page, "SpecialDefenseGrid"));
  right->addStretch();
  lines->addLayout(right);
  lines->addStretch();
  column->addLayout(lines);
}

void ShowFieldingControls(QWidget* window) {
  if (auto* hidden = window->findChild<QTableWidget*>("HiddenRangeGrid")) hidden->hide();
  const CardColors& colors = PlayerCard().Colors;
  if (auto* mark = window->findChild<QLabel*>("FieldingMouseOverLabel")) {
    SetControlColors(mark, colors.FieldingMouseOverFore, colors.FieldingMouseOverBack);
    const FieldingMarkPlace& place = PlayerCard().FieldingMark;
    const int side = place.SideTwips / platform::kTwipsPerPixel;
    // A side that comes to zero pixels leaves the mark's size as it was.
    if (side > 0) mark->setFixedSize(side, side);
    if (auto* row = window->findChild<QHBoxLayout*>("RangeGridRow")) {
      if (QSpacerItem* gap = row->itemAt(1)->spacerItem()) {
        // The gap is rounded to the nearest pixel, while the side above is cut off: at 15 twips to
        // a pixel, 100 twips would give 7 here but 6 there.
        gap->changeSize(static_cast<int>(std::lround(place.GapTwips / double(platform::kTwipsPerPixel))), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        // The layout takes up the spacer's new size only once it is invalidated.
        row->invalidate();
      }
    }
  }
}

}  // namespace zephra::teams
