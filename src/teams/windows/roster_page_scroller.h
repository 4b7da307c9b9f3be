#pragma once

#include <QScrollArea>
#include <functional>

namespace zephra::teams {

// Holds one tab page so that a page larger than the window scrolls instead
// of holding the whole window at its size. With `keepWidth` the page keeps
// its full width and only its height scrolls, for a strip whose width is
// already set by its other controls.
class RosterPageScroller : public QScrollArea {
 public:
  RosterPageScroller(QWidget* page, bool keepWidth, QWidget* parent);

  QSize minimumSizeHint() const override;

  // Told the width the page has in view whenever it changes.
  std::function<void(int width)> WidthChanged;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool keepWidth_;
};

}  // namespace zephra::teams
