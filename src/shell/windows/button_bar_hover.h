#pragma once

#include <QObject>
#include <vector>

class QAbstractButton;

namespace zephra::shell {

// The button bar's hover colours: the button under the mouse turns white
// with text in the bar's colour, the others keep the bar's colour with
// white text; leaving a button gives every button the bar's colours back.
// Nothing changes while a game is in progress.
class BarHover : public QObject {
  Q_OBJECT

 public:
  BarHover(std::vector<QAbstractButton*> buttons, QObject* parent);

  static constexpr const char* kBarColour = "#000080";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Highlight(QAbstractButton* hovered);
  void Restore();

  std::vector<QAbstractButton*> buttons_;
};

}  // namespace zephra::shell
