#pragma once

#include <QRect>
#include <QWidget>
#include <vector>

namespace zephra::shell {

// The right half's labels, pictures and frames, drawn from `Panel()` in one
// widget under the twips-to-pixels scale; a click goes to the label under
// it. The caption and the lists stand above it.
class SnapshotPanelView : public QWidget {
  Q_OBJECT

 public:
  explicit SnapshotPanelView(QWidget* parent);

  // The label index under a point, 0 for none.
  int LabelAt(QPoint point) const;
  // Where label `index` draws its text: its rectangle, less the part a
  // photo standing over its start covers.
  QRect TextRect(int index) const;
  // The photos and pictures shown, in pixels.
  std::vector<QRect> PictureRects() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
};

}  // namespace zephra::shell
