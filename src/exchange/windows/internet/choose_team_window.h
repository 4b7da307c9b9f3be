#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace zephra::exchange {

// "Choose Team For Internet Opponent": an internet host gives the remote
// machine one side of the game; "&Cancel" gives it none.
class BBINTchooseteam : public QDialog {
 public:
  explicit BBINTchooseteam(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void Choose(int side);

  std::array<QPushButton*, 2> teams_{};
  QLabel* sending_ = nullptr;
};

}  // namespace zephra::exchange
