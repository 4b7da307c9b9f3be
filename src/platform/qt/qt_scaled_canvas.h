#pragma once

#include <QObject>
#include <QSize>
#include <span>
#include <vector>

#include "platform/twips.h"

class QWidget;

// The scaled canvas of windows designed with fixed positions: every control
// keeps its design rectangle scaled by the window's size over its design
// size, and its font scaled the same way.
namespace zephra::platform {

// A control's design rectangle in twips, by its objectName ("Name(i)" for a
// control array element).
struct DesignRect {
  const char* Control;
  int Left;
  int Top;
  int Width;
  int Height;
};

class ScaledCanvas : public QObject {
 public:
  // `window`'s client area was designed `designWidth` x `designHeight` twips.
  // Every control of `rects` must be a child of the window (throws
  // std::invalid_argument naming the first that is not). Arranges at once
  // and again at every resize of the window.
  ScaledCanvas(QWidget* window, int designWidth, int designHeight, std::span<const DesignRect> rects);

  // Places every control for the window's current size.
  void Arrange();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Placed {
    QWidget* control;
    DesignRect rect;
    qreal designPoints;
  };
  QWidget* window_;
  QSize designPixels_;
  std::vector<Placed> placed_;
};

}  // namespace zephra::platform
