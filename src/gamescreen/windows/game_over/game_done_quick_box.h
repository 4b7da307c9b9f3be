#pragma once

#include <QDialog>

#include "platform/qt/controls/qt_control_array.h"

class QLabel;
class QPushButton;

namespace zephra::gamescreen {

// `BBGameDoneQuickBox`, "Game Over!": the two clubs and their runs in the
// clubs' colours, and "Ok", which hides it.
class BBGameDoneQuickBox : public QDialog {
  Q_OBJECT

 public:
  explicit BBGameDoneQuickBox(QWidget* parent = nullptr);

  // Fills the labels from the game just finished (runs each time it shows).
  void Activate();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  platform::ControlArray<QLabel> TeamLabel{"TeamLabel"};
  platform::ControlArray<QLabel> ScoreLabel{"ScoreLabel"};
  QPushButton* Command1 = nullptr;
};

}  // namespace zephra::gamescreen
