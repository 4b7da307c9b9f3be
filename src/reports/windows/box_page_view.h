#pragma once

#include <QWidget>
#include <functional>

namespace zephra::reports {

struct BoxPage;

// The size of the logo under the page's last line, in twips.
inline constexpr int kBoxLogoWidth = 3600;
inline constexpr int kBoxLogoHeight = 600;

// `BoxPicture`: paints the box page's labels in twips under a scale
// transform (one widget for the whole pool), and the logo under them. A
// right click asks to close the report; a left click names its label; a
// click never falls through to the window's background.
class BoxPageView : public QWidget {
 public:
  BoxPageView(const BoxPage& page, QWidget* parent);

  // The shown label under `point` (pixels on the page), 0 when none.
  int LabelAt(QPoint point) const;
  // The font label `index` is painted in: its own size, or a smaller one
  // where its text would run into the next column.
  QFont LabelFont(int index) const;
  std::function<void()> OnRightClick;
  // A left click, with the label under it (0 for none).
  std::function<void(int)> OnLabelClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  const BoxPage& page_;
};

}  // namespace zephra::reports
