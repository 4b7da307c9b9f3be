#pragma once

#include <QWidget>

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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
};

}  // namespace zephra::shell
