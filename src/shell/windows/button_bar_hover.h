#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QAbstractButton;

namespace zephra::shell {

// The room each side of a bar button's caption, in pixels.
inline constexpr int kBarPadding = 2;

// The button bar's hover colours: the button under the mouse turns white
// with text in the bar's colour, the others keep the bar's colour with
// white text; leaving a button gives every button the bar's colours back.
// Nothing changes while a game is in progress.
class BarHover : public QObject {
  Q_OBJECT

 public:
  BarHover(std::vector<QAbstractButton*> buttons, QObject* parent);

  // The bar's colour, as activation sets it from the setup; every button
  // is painted again in it.
  void SetColour(const QString& colour);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Highlight(QAbstractButton* hovered);
  void Restore();
  void Paint(QAbstractButton* button, bool hovered) const;

  std::vector<QAbstractButton*> buttons_;
  QString colour_ = "#000080";
};

}  // namespace zephra::shell
