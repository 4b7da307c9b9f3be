/*
 * Wraps one page in a resizable scroll area that can insist on the page's full width and reports
 * its visible width on resizing.
 */
#include "teams/windows/roster_page_scroller.h"

#include <QScrollBar>

namespace zephra::teams {

RosterPageScroller::RosterPageScroller(QWidget* page, bool keepWidth, QWidget* parent)
    : QScrollArea(parent), keepWidth_(keepWidth) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  if (keepWidth_) setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidget(page);
}

QSize RosterPageScroller::minimumSizeHint() const {
  const QSize scrolling = QScrollArea::minimumSizeHint();
  if (!keepWidth_ || widget() == nullptr) return scrolling;
  const int pageWidth = widget()->minimumSizeHint().expandedTo(widget()->minimumSize()).width();
  // Adds room for the vertical bar, which would otherwise cut into the page: a page needing 500
  // with a bar of 15 asks for 515. The height stays the scroll area's small minimum.
  return {std::max(scrolling.width(), pageWidth + verticalScrollBar()->sizeHint().width()), scrolling.height()};
}

void RosterPageScroller::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // Runs after the base class has handled the resize; an unset callback is skipped.
  if (WidthChanged) WidthChanged(viewport()->width());
}

}  // namespace zephra::teams
